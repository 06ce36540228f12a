# Sourced by bench/office_peer.sh and bench/office_fidelity.sh: installs what
# they compare against (LibreOffice Writer, Calc and Impress without their
# GUI, mupdf-tools, GNU time) when it is missing. Nothing else uses these tools.
ensure_office_tools() {
  local missing=()
  command -v soffice >/dev/null || missing+=(libreoffice-writer-nogui libreoffice-calc-nogui libreoffice-impress-nogui)
  if [ -d /usr/lib/libreoffice/program ] && [ ! -e /usr/lib/libreoffice/program/libsclo.so ]; then
    missing+=(libreoffice-calc-nogui)
  fi
  if [ -d /usr/lib/libreoffice/program ] && [ ! -e /usr/lib/libreoffice/program/libsdlo.so ]; then
    missing+=(libreoffice-impress-nogui)
  fi
  command -v mutool >/dev/null || missing+=(mupdf-tools)
  [ -x /usr/bin/time ] || missing+=(time)
  [ ${#missing[@]} -gt 0 ] || return 0
  local sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -q
  "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}

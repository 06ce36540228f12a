# Sourced by the comparison scripts: installs the Debian packages of the
# peer tools a comparison needs when they are missing. Nothing else in the
# project depends on these tools, so scripts/setup never installs them.
#   install_missing soffice:libreoffice-writer-nogui mupdf-tools ...
# "command:package" installs the package when the command is not found; a
# bare package name when dpkg does not have it installed.
install_missing() {
  local missing=() entry
  for entry in "$@"; do
    case $entry in
      *:*) command -v "${entry%%:*}" >/dev/null || missing+=("${entry#*:}") ;;
      *) dpkg -s "$entry" >/dev/null 2>&1 || missing+=("$entry") ;;
    esac
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq >/dev/null
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

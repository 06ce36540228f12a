#pragma once

#include <QString>

#include <cstdint>

// Win32 error codes for what the kernel reports as errno, for callers whose
// results and log lines carry Windows' numbers (HRESULT_FROM_WIN32).
namespace platform {

constexpr std::uint32_t kErrorFileNotFound = 2;
constexpr std::uint32_t kErrorPathNotFound = 3;
constexpr std::uint32_t kErrorTooManyOpenFiles = 4;
constexpr std::uint32_t kErrorAccessDenied = 5;
constexpr std::uint32_t kErrorNotEnoughMemory = 8;
constexpr std::uint32_t kErrorWriteFault = 29;
constexpr std::uint32_t kErrorFileExists = 80;
constexpr std::uint32_t kErrorInvalidParameter = 87;
constexpr std::uint32_t kErrorDiskFull = 112;
constexpr std::uint32_t kErrorInvalidName = 123;
constexpr std::uint32_t kErrorBadExeFormat = 193;
constexpr std::uint32_t kErrorFilenameTooLong = 206;
constexpr std::uint32_t kErrorDirectory = 267;
constexpr std::uint32_t kErrorInvalidWindowHandle = 1400;
constexpr std::uint32_t kErrorCantResolveFilename = 1921;
constexpr std::uint32_t kErrorNotSupported = 50;
constexpr std::uint32_t kErrorGenFailure = 31;

// 0 stays 0; an errno without a closer match is ERROR_GEN_FAILURE.
std::uint32_t win32ErrorFromErrno(int error);

// The system's text for the code (the kernel's text of the errno it stands
// for), trimmed; "error=" and the code in decimal when there is none.
QString win32ErrorText(std::uint32_t code);

} // namespace platform

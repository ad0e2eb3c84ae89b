#pragma once
// The system's own words for an error, which a FileError ends with: the C
// library's on POSIX. Windows words them its own way (and Wine otherwise
// again), so there a test looks at the file named and the program's words
// only, and these are empty.

namespace testing_support::system_words {

#ifdef _WIN32
inline constexpr const char* noSuchFile = "";
inline constexpr const char* notAFolder = "";
inline constexpr const char* inputOutputError = "";
#else
inline constexpr const char* noSuchFile = "No such file or directory";
inline constexpr const char* notAFolder = "Not a directory";
inline constexpr const char* inputOutputError = "Input/output error";
#endif

}  // namespace testing_support::system_words

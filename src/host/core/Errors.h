#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace Host {

/// The base of every error that the project raises itself.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The call is not allowed in the object's present state.
class InvalidOperationError : public Error {
public:
    using Error::Error;
};

/// The class leaves this operation of its interface out.
class NotImplementedError : public Error {
public:
    using Error::Error;
};

class InvalidCastError : public Error {
public:
    using Error::Error;
};

class KeyNotFoundError : public Error {
public:
    using Error::Error;
};

class IndexOutOfRangeError : public Error {
public:
    using Error::Error;
};

class ArgumentError : public Error {
public:
    explicit ArgumentError(std::string_view message, std::string_view parameter = {});
};

class ArgumentNullError : public ArgumentError {
public:
    explicit ArgumentNullError(std::string_view parameter = {}, std::string_view message = "A value is missing")
        : ArgumentError(message, parameter) {}
};

class ArgumentOutOfRangeError : public ArgumentError {
public:
    explicit ArgumentOutOfRangeError(std::string_view parameter, std::string_view message = "A value is out of range")
        : ArgumentError(message, parameter) {}
};

/// A file that cannot be read, written or understood. The problem names the place in it, if there is one.
class FileError : public Error {
public:
    FileError(std::string_view file, std::string_view problem);
};

} // namespace Host

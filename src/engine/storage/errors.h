// What can go wrong with stored data. No message ever holds a password or stored contents.
#pragma once

#include <stdexcept>
#include <string>

namespace engine::storage {

// The base of the others, and by itself a failed file operation or a value of an unexpected type.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A file operation that the system refused, with the kind of cause that a player can act on.
struct FileError : Error {
    enum class Cause {
        Full,   // the disk or the user's quota
        Denied, // a folder or disk that may not be written
        Other,
    };
    FileError(const std::string& message, Cause cause) : Error(message), cause(cause) {}
    Cause cause;
};

// The bytes are not what was written, or were written with another password.
struct Damaged : Error {
    using Error::Error;
};

// The bytes carry a check of their key, and it does not match the password.
struct WrongPassword : Damaged {
    using Damaged::Damaged;
};

// The bytes are sound, but a later version of the program wrote them.
struct NewerFormat : Error {
    using Error::Error;
};

} // namespace engine::storage

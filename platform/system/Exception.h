#pragma once
// The root of every failure the platform reports. The message is narrow text.
#include <exception>

#include "system/Text.h"

class Exception : public std::exception {
public:
    explicit Exception(AnsiString message) : message_(std::move(message)) {}
    const AnsiString& Message() const { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    AnsiString message_;
};

// A resource lookup found nothing of that type and name.
class EResNotFound : public Exception {
public:
    using Exception::Exception;
};

// Text that cannot be converted (malformed input, unknown code page).
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// Text from outside the program that it does not take as a caption: not UTF-8, more than one
// line, empty or too long. The message names the fault and the byte offset where it is.
class ETextError : public Exception {
public:
    using Exception::Exception;
};

// A form stream that cannot be read or applied. The message names the component path, the
// property and the byte offset where the fault was found.
class EReadError : public Exception {
public:
    using Exception::Exception;
};

// A stored description names a class that is not registered.
class EClassNotFound : public EReadError {
public:
    using EReadError::EReadError;
};

// A property that does not exist or whose value is of the wrong type or out of range.
class EPropertyError : public EReadError {
public:
    using EReadError::EReadError;
};

// The text form of a description cannot be parsed; the message names line and column.
class EParserError : public Exception {
public:
    using Exception::Exception;
};

// No window system could be reached.
class EDisplayError : public Exception {
public:
    using Exception::Exception;
};

#pragma once
// The desktop's "open" action: a document in the program that the user has for its type, a web
// address in the browser, a mail address in a new mail.

#include <string>

namespace varnok {

class ShellOpen {
public:
    virtual ~ShellOpen() = default;
    // Each returns true when the desktop took the request; false for a document that does not
    // exist or a request nothing could handle.
    virtual bool OpenDocument(const std::string& path) = 0;
    virtual bool OpenWebAddress(const std::string& address) = 0;
    // address with or without the "mailto:" prefix.
    virtual bool OpenMailAddress(const std::string& address) = 0;
};

} // namespace varnok

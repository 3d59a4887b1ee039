#pragma once
// A failure of the printer while a document is drawn or handed over: a printer that does not
// start the document, a page that does not begin, a document that cannot be finished or a PDF
// file that cannot be written. The page surfaces throw it where the failure happens, so that
// the report stops there and the print command reports it; nothing of the document reaches the
// printer once it is thrown.

#include <optional>
#include <stdexcept>
#include <string>

namespace varnok {

class PrintError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The points of a document at which a printer can fail.
enum class PageOperation {
    FirstPage, // beginning the document with its first page
    NewPage,   // beginning a further page
    EndDoc,    // finishing the document and handing it over
};

// A printer that fails at a chosen operation, for tests of the failure paths: once armed, every
// document fails there, as a broken printer would.
class InjectedPrintFailure {
public:
    void FailAt(std::optional<PageOperation> operation) { at_ = operation; }
    // Throws PrintError when the printer is set to fail at this operation.
    void Check(PageOperation operation) const {
        if (at_ == operation) throw PrintError("the printer failed (" + std::string(Name(operation)) + ")");
    }

private:
    static const char* Name(PageOperation operation) {
        switch (operation) {
        case PageOperation::FirstPage:
            return "first page";
        case PageOperation::NewPage:
            return "new page";
        case PageOperation::EndDoc:
            return "end of document";
        }
        return "";
    }
    std::optional<PageOperation> at_;
};

} // namespace varnok

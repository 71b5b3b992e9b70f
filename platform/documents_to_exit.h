#pragma once

namespace platform::pdf {

// From now on every document, once let go, is kept to the end of the process instead of freed:
// for a program that ends when its job is done (the command line), freeing a large document
// object by object is work no one waits for. Documents stay reachable, so leak checkers see
// no leak. Defined with the documents (pdf_document.cpp).
void keep_documents_to_exit();

} // namespace platform::pdf

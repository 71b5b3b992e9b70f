#pragma once

#include <QString>

namespace pages {

// The copy of the base file a replace saves first: the user's way back. Where the file system
// allows it the copy is a second name of the base's file, so even a base of hundreds of
// megabytes is copied at once and takes no room; the rewrite then renames a new file over the
// base's name, and the copy keeps the old one. A replace that ends without rewriting the base
// gives the copy a file of its own, so that a program writing the base in place later cannot
// change the copy.
class UntouchedCopy {
  public:
    // Throws when the copy cannot be saved at `path`.
    UntouchedCopy(const QString& base, const QString& path);
    ~UntouchedCopy();
    UntouchedCopy(const UntouchedCopy&) = delete;
    UntouchedCopy& operator=(const UntouchedCopy&) = delete;

    // The base now is a new file: the copy alone holds the old one.
    void base_rewritten() { shares_base_ = false; }

  private:
    QString path_;
    bool shares_base_;
};

} // namespace pages

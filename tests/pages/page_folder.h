#pragma once

#include "tests/support/pdf_fixtures.h"

#include <QDir>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <string>

// A temporary folder for the PDFs one test writes and reads.
class PageFolder {
  public:
    QString file(const QString& name, const std::string& bytes) {
        fixtures::write_file(path(name), bytes);
        return path(name);
    }
    QString pdf(const QString& name, int pages) {
        return file(name, fixtures::labelled_pdf(pages));
    }
    QString path(const QString& name) const { return folder_.filePath(name); }
    // Every file in the folder, hidden ones (left-over temporaries) included.
    QStringList files() const {
        return QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

  private:
    QTemporaryDir folder_;
};

#pragma once

class QListWidget;
class QWidget;

// The Merge PDFs tab: listed files joined, in list order, into "MergedFile.pdf".
namespace pages::merge {

inline QListWidget* mlistbox = nullptr;

void build(QWidget* frame);

void openfilem();
void upItem();
void downItem();
void clrmlist();
void mergeFile();

} // namespace pages::merge

#pragma once

#include <QString>

class QCheckBox;
class QLabel;
class QLineEdit;
class QWidget;

// The Extract Tables tab: the tables of chosen pages into a CSV file (method 1) or into a
// workbook with one sheet per table (methods 2 and 3).
namespace tables::extract_tables {

inline QLineEdit* exfilename = nullptr;
inline QLineEdit* expgno = nullptr;
inline QLabel* expdfsize = nullptr;
inline QLineEdit* range_pg = nullptr;
inline QCheckBox* join_pages = nullptr;
inline const QString totalpg = " Total Pages";

void build(QWidget* frame);

void openfilet();
void extractTable();
void extractMTable();
void extract_tables_from_pdf();

} // namespace tables::extract_tables

#pragma once

// The gold button of the Encrypt Multiple Files tab: many PDFs, each with its own password,
// from a list kept in a workbook that is saved back with every row marked by its outcome.
namespace protect::workbook_batch {

void encryptmultiplepass();

} // namespace protect::workbook_batch

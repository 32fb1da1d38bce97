#pragma once

class QFileDialog;

namespace vernoa {

// Makes the dialog Qt's own file dialog, with the sizes, types and dates of its files in Japanese.
void UseJapaneseFileDetails(QFileDialog& dialog);

}  // namespace vernoa

#pragma once

#include <QImage>
#include <QString>
#include <optional>

namespace vernoa {

// The Japan Post customer barcode (カスタマバーコード) of a delivery address: "+", the postal code
// and the address's numbers and letters in 20 characters, the check character and "=". None when
// the postal code is not 7 digits once its "-" are removed.
std::optional<QString> CustomerBarcodeCode(const QString& address, const QString& postalCode);

// Renders the barcode into bitmap at the given bar size (8 to 11.5, 10 being the standard size).
// Returns false and leaves the bitmap untouched when the postal code is refused.
bool MakeCustomerBarcode(const QString& address, const QString& postalCode, QImage& bitmap,
                         double barSize);

}  // namespace vernoa

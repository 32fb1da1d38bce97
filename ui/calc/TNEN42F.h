#pragma once

#include "ui/Form.h"

class QLabel;
class QLineEdit;
class QListWidget;

namespace vernoa {

class AmountEdit;

// The lump-sum withdrawal payment: national pension (mode 1) by the paid months, or employees'
// pension for insured months before April 2005 (mode 2) by the months and the average.
class TNEN42F : public Form {
    Q_OBJECT
public:
    enum Mode { National = 1, Kosei = 2 };
    TNEN42F(Mode mode, QWidget* parent = nullptr);
    ~TNEN42F() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* BuildNational();
    QWidget* BuildKosei();
    void CalculateNational();
    void CalculateKosei();

    Mode mode_;
    AmountEdit* paidMonths_ = nullptr;
    QLineEdit* nationalAmount_ = nullptr;
    QListWidget* nationalBands_ = nullptr;
    AmountEdit* months_ = nullptr;
    AmountEdit* average_ = nullptr;
    QLineEdit* koseiAmount_ = nullptr;
    QLineEdit* formula_ = nullptr;
    QListWidget* koseiBands_ = nullptr;
};

// The band list: the six bands with a value each, the band given highlighted (none for 0).
QListWidget* NewBandList(QWidget* parent, const char* name, const QStringList& values);
void HighlightBand(QListWidget* list, int band);

}  // namespace vernoa

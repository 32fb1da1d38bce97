#pragma once

#include <array>

#include "ui/Form.h"
#include "ui/benefit/TNEN2EFRules.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace vernoa {

// The benefit detail dialog: the make-up of one age's income from a result series, in annual or
// monthly amounts, and under early or deferred receipt the scheduled row beside it with a mark on
// the more favourable one. Modeless; it is deleted when it closes.
class TNEN2EF : public Form {
    Q_OBJECT
public:
    // clientName is printed on the dialog's hard copy.
    explicit TNEN2EF(const QString& clientName, QWidget* parent = nullptr);

    // Shows the rows of a request in the unit last chosen while the program runs.
    void ShowDetail(DetailRequest request);
    const DetailRequest& request() const { return request_; }

private:
    static constexpr int kPanels = 2;

    QWidget* BuildPanel(int index);
    void UnitChosen(DetailUnit unit);
    void Fill();
    void FillPanel(int index, const DetailPanelSource& source, DetailUnit unit);

    DetailRequest request_;
    QRadioButton* annual_ = nullptr;
    QRadioButton* monthly_ = nullptr;
    QLabel* unitLabel_ = nullptr;
    std::array<QWidget*, kPanels> columns_{};
    std::array<QGroupBox*, kPanels> panels_{};
    std::array<QLabel*, kPanels> marks_{};
    std::array<std::array<QLabel*, kDetailLines>, kPanels> captions_{};
    std::array<std::array<QLineEdit*, kDetailLines>, kPanels> fields_{};
};

}  // namespace vernoa

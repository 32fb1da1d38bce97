#pragma once

#include <array>
#include <functional>
#include <optional>

#include "core/WorkingRates.h"
#include "ui/Form.h"

class QLineEdit;
class QPushButton;
class QTabWidget;

namespace vernoa {

class CoefficientGraph;
class DataModule;

// The user-defined raise pattern: forty coefficients for the ages 20 to 59, entered in four
// columns and drawn against age, registered into the model pay-rise table.
class TNen31F : public Form {
    Q_OBJECT
public:
    // Replaces the stored coefficients; false when nothing could be stored.
    using FactorsWriter = std::function<bool(const ModelRaiseRow&)>;

    // Opens the screen modally; the coefficients last registered, or nothing.
    static std::optional<ModelRaiseRow> Maintain(QWidget* parent, const ModelRaiseRow& stored,
                                                 FactorsWriter write);
    // The same on the data folder of the running program; its master lists take what was
    // registered.
    static void MaintainIn(QWidget* parent, DataModule& data);

    TNen31F(const ModelRaiseRow& stored, FactorsWriter write, QWidget* parent = nullptr);

    const std::optional<ModelRaiseRow>& registered() const { return registered_; }

public slots:
    void reject() override;

private:
    QWidget* BuildEntryTab();
    ModelRaiseRow Shown() const;
    // Refuses a zero (focus on the first one); true when the coefficients were stored.
    bool Register();

    ModelRaiseRow stored_;
    FactorsWriter write_;
    QTabWidget* tabs_;
    std::array<QLineEdit*, 40> edits_{};
    CoefficientGraph* graph_;
    std::optional<ModelRaiseRow> registered_;
};

}  // namespace vernoa

#pragma once

#include <QVector>
#include <functional>
#include <optional>

#include "core/WorkingRates.h"
#include "ui/Form.h"

class QLineEdit;
class QPushButton;
class QTabWidget;

namespace vernoa {

// The rates maintenance screen: the premium rates and the limits of the employment continuation
// benefit, edited as a copy of the working rates and registered into the rates table.
class TNEN6F : public Form {
    Q_OBJECT
public:
    // Writes the figures into the rates table; false when nothing could be stored.
    using RatesWriter = std::function<bool(const WorkingRates&)>;

    // Opens the screen modally; the registered figures, or nothing when none were stored.
    static std::optional<WorkingRates> Maintain(QWidget* parent, const WorkingRates& working,
                                                RatesWriter write);

    TNEN6F(const WorkingRates& working, RatesWriter write, QWidget* parent = nullptr);

    const std::optional<WorkingRates>& registered() const { return registered_; }

public slots:
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct RateEdit {
        QLineEdit* edit;
        double WorkingRates::*member;
        QString remembered;
    };
    struct LimitEdit {
        QLineEdit* edit;
        int WorkingRates::*member;
    };

    QWidget* BuildPremiumTab();
    QWidget* BuildBenefitTab();
    QLineEdit* AddRate(QWidget* tab, const char* name, double WorkingRates::*member,
                       const char* hint);
    QLineEdit* AddLimit(QWidget* tab, const char* name, int WorkingRates::*member);
    void RateEdited(RateEdit& rate);
    WorkingRates Shown() const;
    void Register();

    WorkingRates working_;
    RatesWriter write_;
    QTabWidget* tabs_;
    QPushButton* registerButton_;
    QPushButton* backButton_;
    QVector<RateEdit> rates_;
    QVector<LimitEdit> limits_;
    std::optional<WorkingRates> registered_;
};

}  // namespace vernoa

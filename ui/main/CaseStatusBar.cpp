/*
 * Builds the status bar's name, sex, birth date and age fields from a case's person record and
 * shows them as caption and value label pairs. The constructor creates one pair per field by
 * calling CaseStatusFields on an empty record, and Show later fills the labels by position and
 * hides every pair whose value is empty.
 */
#include "ui/main/CaseStatusBar.h"

#include <QHBoxLayout>
#include <QLabel>

#include "core/Calendar.h"
#include "core/Era.h"

namespace vernoa {

QVector<StatusField> CaseStatusFields(const T_JNJR99_REC& p, const Date& today) {
    // An empty name shows a placeholder, so the name pair stays visible even for a case with no
    // name yet.
    const QString name = p.NAME.empty() ? QString("氏名なし") : QString::fromStdString(p.NAME);
    // Without a birth date the age is empty, which makes Show hide both the age caption and its
    // value.
    const QString age =
        p.BIRTH.empty() ? QString() : QString::fromStdString(AgeYearsMonthsText(today, p.BIRTH));
    return {
        {"StatusName", "氏名", name},
        {"StatusSex", "性別", p.SEX ? "男性" : "女性"},
        {"StatusBirth", "生年月日",
         QString::fromStdString(FormatDate(p.BIRTH, "ggg ee\"年\"mm\"月\"dd\"日\""))},
        {"StatusAge", "年齢", age},
    };
}

CaseStatusBar::CaseStatusBar(QWidget* parent) : QWidget(parent) {
    setObjectName("StatusText");
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 0, 4, 0);
    layout->setSpacing(4);
    // Only the names and captions are used here; Show matches values to labels by index, so the
    // field order of CaseStatusFields fixes the order of the pairs.
    for (const StatusField& field : CaseStatusFields({}, {})) {
        // values_ is still empty on the first pass, so the gap goes only between pairs and never
        // before the first.
        if (!values_.isEmpty()) {
            layout->addSpacing(12);
        }
        auto* caption = new QLabel(field.caption, this);
        caption->setObjectName(QString(field.name) + "Caption");
        auto* value = new QLabel(this);
        value->setObjectName(field.name);
        value->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        value->setContentsMargins(6, 0, 6, 0);
        layout->addWidget(caption);
        layout->addWidget(value);
        captions_ << caption;
        values_ << value;
    }
    layout->addStretch(1);
}

void CaseStatusBar::Show(const T_JNJR99_REC& person, const Date& today) {
    const QVector<StatusField> fields = CaseStatusFields(person, today);
    for (int i = 0; i < fields.size(); ++i) {
        values_[i]->setText(fields[i].value);
        // The caption hides with its value so that no caption is left beside an empty panel.
        captions_[i]->setVisible(!fields[i].value.isEmpty());
        values_[i]->setVisible(!fields[i].value.isEmpty());
    }
}

}  // namespace vernoa

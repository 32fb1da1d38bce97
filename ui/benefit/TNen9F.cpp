/*
 * Lets the adviser pick one document from a radio list and hand its tag to a print callback, then
 * stay open for the next choice. kDocuments supplies the buttons with their tags, captions and
 * enabled state, and the Statement button starts checked. The print button calls the callback with
 * ChosenTag, and the back button rejects the dialog. An event filter on the children and
 * keyPressEvent on the form swallow Enter, so printing needs the button or its function key.
 */
#include "ui/benefit/TNen9F.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vernoa {

namespace {

// One radio button: its tag from PrintTag, its caption with an & mnemonic, and whether it can be
// chosen.
struct Document {
    int tag;
    const char* caption;
    bool enabled;
};
// The request letters have no window yet.
constexpr Document kDocuments[] = {
    {PrintTag::RequestLetter, "年金相談依頼状(&A)", false},
    {PrintTag::PeriodRequest, "厚生年金保険加入期間調査依頼書(&B)", false},
    {PrintTag::Statement, "年金受給見込額明細(&C)", true},
    {PrintTag::CheckSheet, "年金計算ﾁｪｯｸｼｰﾄ(&D)", true},
    {PrintTag::IncomeTable, "収入額連年表(&E)", true},
    {PrintTag::BenefitTable, "年金受給見込額連年表(&F)", true},
};
// Checked at the start and returned by ChosenTag when no button is checked.
constexpr int kFirstChoice = PrintTag::Statement;
// The property name under which each radio button keeps its tag.
constexpr const char* kTagProperty = "tag";

bool IsEnter(const QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const int key = static_cast<const QKeyEvent*>(event)->key();
    // Both the main Return key and the keypad Enter key count.
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

}  // namespace

TNen9F::TNen9F(PrintDocument print, QWidget* parent) : Form(parent), print_(std::move(print)) {
    setObjectName("TNen9F");
    setWindowTitle("印刷");
    auto* layout = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    QPushButton* back = Button(this, "BackBtn", "戻る(F1)");
    QPushButton* printButton = Button(this, "PrintBtn", "印刷(F3)");
    buttons->addWidget(back);
    buttons->addWidget(printButton);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    group_ = new QGroupBox("帳票選択", this);
    group_->setObjectName("GroupBox1");
    auto* choices = new QVBoxLayout(group_);
    for (const Document& doc : kDocuments) {
        auto* radio = new QRadioButton(doc.caption, group_);
        // The object names follow the tags: RadioButton1 through RadioButton6.
        radio->setObjectName(QString("RadioButton%1").arg(doc.tag));
        radio->setProperty(kTagProperty, doc.tag);
        radio->setEnabled(doc.enabled);
        // Radio buttons sharing a parent are exclusive, so only the Statement button starts
        // checked.
        radio->setChecked(doc.tag == kFirstChoice);
        choices->addWidget(radio);
    }
    layout->addWidget(group_);
    connect(back, &QPushButton::clicked, this, &QDialog::reject);
    connect(printButton, &QPushButton::clicked, this, [this] {
        // With an empty callback the print button does nothing, and the window stays open either
        // way.
        if (print_) {
            print_(ChosenTag());
        }
    });
    BindFunctionKeys();
    // Enter does nothing here: the adviser prints with the button or F3 only.
    for (QWidget* child : findChildren<QWidget*>()) {
        child->installEventFilter(this);
    }
}

int TNen9F::ChosenTag() const {
    // Returns the tag of the first checked button it finds.
    for (const QRadioButton* radio : group_->findChildren<QRadioButton*>()) {
        if (radio->isChecked()) {
            return radio->property(kTagProperty).toInt();
        }
    }
    return kFirstChoice;
}

bool TNen9F::eventFilter(QObject* watched, QEvent* event) {
    // Returns true for Enter, which stops it; every other event goes on to Form.
    return IsEnter(event) || Form::eventFilter(watched, event);
}

void TNen9F::keyPressEvent(QKeyEvent* event) {
    // Enter is also dropped when the form itself gets the key.
    if (IsEnter(event)) {
        return;
    }
    Form::keyPressEvent(event);
}

}  // namespace vernoa

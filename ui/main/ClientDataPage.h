#pragma once

#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/CaseRecord.h"
#include "core/WorkingRates.h"
#include "ui/main/ClientDataRules.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;

namespace vernoa {

class AddressField;
class ClientDateField;
class KanaField;
class NameField;
class StepBox;

// Page 0 of the main window: the client's data on the five tabs of ZokuPageCtrl, beside the
// processing list. It edits a copy of the case's client data and never the case itself; the main
// window takes the copy back when the page is left or the case is saved.
class ClientDataPage : public QWidget {
    Q_OBJECT
public:
    // The addresses of a seven-digit postal code, one per postal row, each made by the "PREZIP"
    // rule; none when no row has the code.
    using PostalLookup = std::function<std::vector<std::string>(const std::string& sevenDigits)>;
    // A stored case by its number; none when it is gone.
    using CaseLookup = std::function<std::optional<T_CASE_REC>(int recNo)>;

    explicit ClientDataPage(QWidget* parent = nullptr);

    void SetMasters(const MasterLists& masters);
    void SetCaseLookup(CaseLookup lookup) { caseLookup_ = std::move(lookup); }
    void SetPostalLookup(PostalLookup lookup) { postalLookup_ = std::move(lookup); }
    // Places the processing list beside the tabs, under the name of the open case.
    void SetListPane(QWidget* list);

    // Takes a copy of the case's client data and shows it.
    void Load(const T_CASE_REC& rec);
    const ClientData& data() const { return data_; }
    // The "本人・配偶者" tab with the focus on the name.
    void ShowFirstTab();
    // The checks before leaving the page; false when one refused (its tab shown, the focus on
    // its field).
    bool MayLeave();
    // "配偶者にセット(&S)" with the selected rows of the processing list.
    void LinkSpouseFrom(const QVector<int>& selected);

signals:
    // The adviser changed the copy.
    void edited();
    // "夫・妻切替": open the spouse case.
    void spouseCaseRequested(int recNo);
    // Processing-list rows dropped on the tabs: open the case.
    void casesDropped(const QVector<int>& recNos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* BuildPersonTab();
    void AddSpouseRows(QWidget* tab, QGridLayout* grid, int row);
    QWidget* BuildDependantsTab();
    QWidget* BuildOkinawaTab();
    QWidget* BuildAddressTab();
    QWidget* BuildAttributesTab();
    void ConnectFields();
    void ConnectDates();
    void ConnectChoices();

    void Fill();
    void FillSpouse();
    void FillDependants();
    void FillAttributes();
    void UpdateSpouseControls();
    void UpdateEnabling();
    void UpdateAges();
    void Edited();

    // Handlers.
    void SexChosen(bool male);
    void SpouseChosen(bool yes);
    void EnterSpouseNames();
    bool BirthPicked(const Date& date);
    bool BirthCleared();
    bool MarriagePicked(const Date& date);
    bool OkinawaEndPicked(const Date& date);
    bool DependantsCountChanging(int count);
    void PickDependantDate(int line);
    void EraseDependant(int line);
    void DisabilityChosen(int flag);
    void CommentChanged();
    void LookUpAddressIfWanted();
    void LookUpAddress();
    void TakeAddressChoice();
    std::vector<T_JNJR03_REC> SpousePeriods() const;
    // Shows the message of a refused date with the focus back on the field; false when none.
    bool Refused(const std::string& message, QWidget* field);
    bool DropCases(QObject* watched, QEvent* event);
    QWidget* FieldWidget(ClientField field) const;

    ClientData data_;
    CaseLookup caseLookup_;
    PostalLookup postalLookup_;
    bool filling_ = false;
    bool checkToggled_ = false;
    QString zipOnEntry_;
    QString shownComment_;

    QTabWidget* tabs_;
    QLabel* nameLabel_;
    QWidget* listPane_;
    NameField* name_;
    KanaField* kana_;
    QRadioButton* man_;
    QRadioButton* woman_;
    ClientDateField* birth_;
    QLabel* age_;
    QLabel* spouseCaption_;
    QRadioButton* spouseYes_;
    QRadioButton* spouseNo_;
    QVector<QWidget*> spouseFields_;  // enabled only with a spouse
    QLabel* spouseBirthCaption_;
    ClientDateField* spouseBirth_;
    QLabel* spouseAge_;
    ClientDateField* marriage_;
    QLabel* spouseNameCaption_;
    QLineEdit* spouseName_;
    QLineEdit* spouseKana_;
    QPushButton* spouseNameButton_;
    QCheckBox* noSupplement_;
    QLabel* spouseDataCaption_;
    QLabel* spousePicture_;
    QPushButton* spouseSwitch_;
    StepBox* dependantsCount_;
    QListWidget* dependants_;
    QRadioButton* okinawaYes_;
    QRadioButton* okinawaNo_;
    ClientDateField* okinawaFrom_;
    ClientDateField* okinawaTo_;
    QButtonGroup* disability_;
    StepBox* grade_;
    QLineEdit* zip_;
    QToolButton* reread_;
    AddressField* address_;
    QListWidget* addressChoices_;
    QLineEdit* tel_;
    QLineEdit* pensionNumber_;
    QGridLayout* attributesGrid_;
    QLabel* attributeCaption1_;
    QLabel* attributeCaption2_;
    QComboBox* attribute1_;
    QComboBox* attribute2_;
    QPlainTextEdit* comment_;
};

}  // namespace vernoa

#pragma once

#include "ui/Form.h"
#include "ui/main/ClientDataRules.h"


namespace vernoa {

class KanaField;
class NameField;

// The spouse-name dialog "配偶者氏名": the spouse's name and kana, both required.
class TNENHEF : public Form {
    Q_OBJECT
public:
    TNENHEF(const SpouseNames& names, QWidget* parent = nullptr);

    SpouseNames names() const;
    // Opens with the cursor at the end of the name, ready for the given name.
    void setVisible(bool visible) override;

private:
    void OkBtnClick();

    NameField* name_;
    KanaField* kana_;
};

}  // namespace vernoa

#pragma once

#include <QString>

class QWidget;

namespace vernoa {

// The help topic of a control of a screen (by object names), or of the screen itself; a
// general topic when neither has one.
QString HelpTopicText(const QString& form, const QString& control);
// Shows the topic in the help window.
void ShowHelpTopic(QWidget* parent, const QString& form, const QString& control);

}  // namespace vernoa

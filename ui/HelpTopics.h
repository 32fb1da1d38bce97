#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace vernoa {

// The help topic for a control of a screen, given by the object names of the control and of the
// controls around it, innermost first: the first of them with a topic of the screen, else the
// screen's own topic, else a general one. A control numbered by its page ("Next3") shares the
// topic of its unnumbered name.
QString HelpTopicText(const QString& form, const QStringList& controls);
// Shows the topic in the help window.
void ShowHelpTopic(QWidget* parent, const QString& form, const QStringList& controls);
// Shows the topic of a control a click in help mode landed on.
void ShowControlHelp(QWidget* window, const QWidget* clicked);

}  // namespace vernoa

#pragma once

#include <QLineEdit>
#include <QString>
#include <initializer_list>
#include <string>

#include "ui/Fields.h"

class QGridLayout;
class QPushButton;

namespace vernoa::calc {

// The pieces every quick calculator is built from: typed amounts with a number of digits,
// read-only results that take no focus, and the engine's texts as captions and hints.

QString Q(const std::string& text);
// An explanation as a hint: the engine joins lines with "\r\n".
QString Hint(const std::string& text);
// "1,234,567"
QString AmountText(double yen);

// An amount (or month count) of at most `digits` digits; thousands separators are shown.
AmountEdit* NewAmountField(QWidget* parent, const char* name, int digits, const QString& hint = {});
// A read-only result, right-aligned, out of the keyboard order.
QLineEdit* NewResultField(QWidget* parent, const char* name, int digits = 9);
// Shows an amount with its explanation as the hint; clear() empties both.
void ShowAmount(QLineEdit* field, double yen, const std::string& hint = {});
void ClearResult(QLineEdit* field);
QPushButton* NewButton(QWidget* parent, const char* name, const QString& caption,
                       const QString& hint = {});
// Lays a small calculator out from the top: its close button, its parts, and the status line.
void LayOutCalculator(QWidget* form, QPushButton* close, std::initializer_list<QWidget*> parts,
                      const QString& status);
// Cuts the signals of a form's fields to the form: a field that loses the focus while the form
// is destroyed reports that it was left, and the form must not hear it.
void DisconnectFields(QWidget* form);
// A group whose prompt (of more than one line) stands above its grid of fields.
QGridLayout* PromptedGrid(QWidget* group, const QString& prompt);
// A caption beside a field in a grid row, and what follows the field (a unit) right after it.
void AddRow(QGridLayout* grid, int row, const QString& caption, QWidget* field,
            QWidget* after = nullptr);

}  // namespace vernoa::calc

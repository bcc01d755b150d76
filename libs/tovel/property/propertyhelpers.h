#pragma once

#include <QList>
#include "controlsutil.h"

#include <QSignalBlocker>
#include <QPair>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QComboBox;
class QWidget;
class DeviceCapability;

namespace Tovel {

class DeviceSendCardParas;
class InputSourceEDIDParam;
class InputSourceParam;
class inputParas;
class outputParas;

namespace PropertyUi {

// Blocks the signals of several objects for one scope.
class SignalBlockers
{
public:
    void add(QObject *object) { m_blockers.emplace_back(new QSignalBlocker(object)); }

private:
    std::vector<std::unique_ptr<QSignalBlocker>> m_blockers;
};

// Look of the pages: background, text colour and font.
QString pageStyle();
// The text of the shared style sheet, read once.
QString sharedStyle();
// A separator line of the pages.
QWidget *makeDivider(QWidget *parent);
// Drop-down list look: "windows" style, "ComBoxInMac", a list view popup and
// the named scroll bar.
void styleComboBox(QComboBox *box);

// The offline parameter set the window edits while not online, and its groups.
DeviceSendCardParas *offlineSet();
inputParas *offlineInput();
outputParas *offlineOutput();

// Gives the labels one fixed width: `minimum`, or what the widest of their
// texts needs in its polished font, so captions in a column stay aligned and
// whole in every language.
void fitCaptions(const QList<QWidget *> &labels, const QStringList &texts, int minimum);

// Sets the text of a tick box or radio button (CheckBoxEx, RadioButtonEx)
// with the width it needs to show it whole beside its indicator.
template <class Box>
void setWholeText(Box *box, const QString &text)
{
    box->setFixedWidth(Controls::textWidthFor(box, text));
    box->setText(text);
}

// Lists of named values: the value rides as item data, so that a language
// change or a renamed entry never changes what a choice means.
using NamedValues = QList<QPair<int, QString>>;
void fillValues(QComboBox *box, const NamedValues &values);
bool showValue(QComboBox *box, int value);
int currentValue(const QComboBox *box, int fallback);
void retitleValues(QComboBox *box, const NamedValues &values);

// The input record of a source in a group, and one of its EDID timings.
InputSourceParam *inputRecord(const inputParas *group, int source);
InputSourceEDIDParam *edidRecord(const inputParas *group, int source, int key);
// The timing the device holds for a source: its own key, or the first link's
// when inputs are chosen by code and the source has two or more links.
InputSourceEDIDParam *currentTiming(const inputParas *group, const DeviceCapability *capability, int source);
int linkCount(const DeviceCapability *capability, int source);

} // namespace PropertyUi
} // namespace Tovel

#pragma once

#include <QHash>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>

class CabinetInfo;
class QDialog;
class QWidget;
class ScanBoardSelectedAreaInfo;
class SingleBatchData;

// The colour kinds of area rectangles on the graphics items.
enum enum_ItemBgColor {
    BgNormal = 0,
    BgSample = 1,
    BgApply = 2,
    BgApplied = 3,
    BgOtherSample = 4,
    BgOtherApply = 5,
    BgOtherApplied = 6
};

namespace MultiBatchViews {

// Makes the style sheets and pictures of the multi-batch views reachable
// (they live in a static library).
void initResources();

// The text of ":/qss/global_style.css" (when withGlobal) followed by the text
// of the given resource; a resource that cannot be read adds nothing.
QString styleSheetText(const QString &ownResource, bool withGlobal = true);

// The receiving card an area lies on: communication port name, device ID,
// output port, connect index and (when asked) screen name. Device ID and port
// compare as signed 8-bit values, so a stored 65535 matches -1.
bool areaOnCabinetCard(const ScanBoardSelectedAreaInfo *area, const CabinetInfo *cabinet,
                       bool compareScreenName = true);

// Pixels of an area's first rectangle; 0 for an area without rectangle.
qint64 firstRectPixelArea(const ScanBoardSelectedAreaInfo *area);

// Whether any batch of the session has a sample or apply area on the card.
bool anyBatchHasAreaOnCard(const CabinetInfo *cabinet);

// Areas grouped by the card they lie on, list order kept inside a group, so
// that the areas of one cabinet are found without walking all areas.
class CardAreaIndex
{
public:
    CardAreaIndex() = default;
    explicit CardAreaIndex(const QList<ScanBoardSelectedAreaInfo *> &areas) { add(areas); }
    void add(const QList<ScanBoardSelectedAreaInfo *> &areas);
    QList<ScanBoardSelectedAreaInfo *> areasOf(const CabinetInfo *cabinet) const;
    bool isEmpty() const { return m_groups.isEmpty(); }

private:
    QHash<QString, QList<ScanBoardSelectedAreaInfo *>> m_groups;
};

// The batch name rules of the in-place editor and the name dialogs.
enum class NameRefusal { None, Empty, Duplicate, SpecialCharacter };
NameRefusal checkBatchName(const QString &name, const QStringList &names, const QString *ownName);
// Shows the warning of a refusal (nothing for None); true when the name passes.
bool acceptBatchName(QWidget *boxParent, const QString &name, const QStringList &names, const QString *ownName);

// The colour sequence of the previews: red, green, blue, cyan, yellow,
// magenta, white.
const QList<int> &previewColourCycle();

// Test seams for the modal parts. A box hook gets (parent, kind, title, text)
// with kind 0 warning, 1 question, 2 three-button question, 3 save question,
// 4 information (a success or a notice), and returns the box's result; a dialog
// hook runs the dialog instead of exec() and returns its result. An empty
// function restores the real boxes and exec().
enum BoxKind { WarningBox = 0, QuestionBox = 1, ThreeButtonBox = 2, SaveQuestionBox = 3, InformationBox = 4 };
using MessageBoxHook = std::function<int(QWidget *, int, const QString &, const QString &)>;
using DialogExecHook = std::function<int(QDialog *)>;
void setMessageBoxHook(const MessageBoxHook &hook);
void setDialogExecHook(const DialogExecHook &hook);
int warningBox(QWidget *parent, const QString &title, const QString &text, const QString &okText);
int questionBox(QWidget *parent, const QString &title, const QString &text, const QString &okText,
                const QString &cancelText);
int informationBox(QWidget *parent, const QString &title, const QString &text, const QString &okText);
// A question whose yes overwrites a file: Return says no.
int eraseQuestionBox(QWidget *parent, const QString &title, const QString &text, const QString &okText,
                     const QString &cancelText);
// The three-button question: 2 for the first button, 1 the second, 0 the third.
int questionBox3(QWidget *parent, const QString &title, const QString &text, const QString &yesText,
                 const QString &noText, const QString &cancelText);
// The save question: 2 saves, 1 discards, 0 (or Escape) keeps all; Return saves.
int saveQuestionBox(QWidget *parent, const QString &title, const QString &text, const QString &saveText,
                    const QString &discardText, const QString &cancelText);
int execDialog(QDialog *dialog);

} // namespace MultiBatchViews

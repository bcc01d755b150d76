/*
 * Declares the row widgets, the title bar and the two list classes of the start page.
 * EquipListWidget joins a ListWidgetTitle and a ListWidgetEx and is what a page with devices works
 * with; ListWidgetEx can also stand alone for recent projects. The rows know nothing of the list
 * around them and only send signals carrying their own pointer. Pointers handed out by the getters
 * belong to the widgets and end with their rows.
 */
#pragma once

#include <QColor>
#include <QList>
#include <QListWidget>
#include <QString>
#include <QStringList>
#include <QWidget>

// Only pointers to these classes appear below, so naming them is enough and their headers are left
// to the source file.
class LabelEx;
class QHBoxLayout;
class QLabel;
class QMovie;
class QPushButton;
class QToolButton;

// A multi-column entry of a start-page list (devices, screens): one label per
// text, optionally an enter button at the end. Entries carry no check box.
class CustomListWidgetMulItem : public QWidget
{
    Q_OBJECT
public:
    CustomListWidgetMulItem(const QStringList &texts, QWidget *parent = nullptr, bool withEnterButton = false);

    // In column order, one label for each text given to the constructor.
    QList<LabelEx *> getLabelList() const { return m_labels; }
    // The first text of the entry, empty when there were no texts.
    QString getCurrentDevportName() const { return m_devPortName; }
    // The check-box calls keep their form but do nothing: an entry is never checked, and
    // checkBox() gives null, which callers must be ready for.
    bool isChecked() const { return false; }
    void setChecked(bool) {}
    QWidget *checkBox() const { return nullptr; }
    void hideCheckBox() {}
    // Null unless the entry was made with withEnterButton.
    QPushButton *enterButton() const { return m_enterButton; }

signals:
    void signal_itemDoubleClicked(CustomListWidgetMulItem *item);
    void signal_enterButtonClick(CustomListWidgetMulItem *item);

protected:
    // Presses stay with the entry so that they do not select the row.
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void initLayout(const QStringList &texts);
    void slot_dealEnterButtonClick();

    QList<LabelEx *> m_labels;
    QHBoxLayout *m_layout = nullptr;
    QString m_devPortName;
    bool m_withEnterButton = false;
    QPushButton *m_enterButton = nullptr;
};

// A recent-project entry: warning icon, shown name, delete button on hover.
class CustomListWidgetItem : public QWidget
{
    Q_OBJECT
public:
    // Filled in when the program starts, so the static initialisers of other source files cannot
    // rely on it.
    static const QString WarningImage;

    explicit CustomListWidgetItem(QWidget *parent = nullptr);

    void setDisplayInfo(const QString &text);
    QString displayInfo() const;
    void setValueInfo(const QString &value);
    // Gives back what setValueInfo() stored, not the shown name.
    QString getProjectPath() const { return m_value; }
    void setValidIcon(bool warn);
    bool hasWarningIcon() const { return m_warning; }
    QToolButton *deleteButton() const { return m_deleteButton; }
    QToolButton *warningButton() const { return m_warningButton; }

signals:
    // The path comes as its own argument and stays valid throughout a direct call, even if the
    // receiver rebuilds the list and the item goes.
    void signal_notifyProjectPath(CustomListWidgetItem *item, const QString &projectPath);
    void signal_notifyDeleteItem(CustomListWidgetItem *item);

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void slot_deleteItem();

    QLabel *m_displayLabel = nullptr;
    QToolButton *m_deleteButton = nullptr;
    QToolButton *m_warningButton = nullptr;
    QHBoxLayout *m_layout = nullptr;
    QString m_value;
    bool m_warning = false;
};

// The 32 px title bar of a start-page list: title, refresh and fold buttons.
class ListWidgetTitle : public QWidget
{
    Q_OBJECT
public:
    ListWidgetTitle(const QString &title, QWidget *parent = nullptr);

    void setTitle(const QString &title);
    QString title() const;
    // Hides the refresh button alone. A later setIconVisible(true) brings it back, so call this
    // one last.
    void hideRefIcon();
    void setIconVisible(bool visible);
    void changeDropDownBtn(bool shown);

    QToolButton *settingsButton() const { return m_settingsButton; }
    QToolButton *refreshButton() const { return m_refreshButton; }
    QToolButton *dropDownButton() const { return m_dropDownButton; }

signals:
    // Carries the state after the click, true for unfolded.
    void signal_HideShow(bool shown);
    void signal_Refresh();
    void signal_Setting();

private:
    void slot_HideClicked();

    QLabel *m_titleLabel = nullptr;
    QToolButton *m_settingsButton = nullptr;
    QToolButton *m_refreshButton = nullptr;
    QToolButton *m_dropDownButton = nullptr;
    // Changed by clicks on the fold button only.
    bool m_shown = true;
};

// The styled list inside a start-page list; also makes recent-project rows.
class ListWidgetEx : public QListWidget
{
    Q_OBJECT
public:
    explicit ListWidgetEx(QWidget *parent = nullptr);
    ~ListWidgetEx() override;

    CustomListWidgetItem *addCustomItem(const QString &displayText, const QString &value);
    void deleteItem(int row);
    void clearAllItems();
    // Compares pointers, not texts, so two rows for the same project are told apart.
    int getItemIndex(CustomListWidgetItem *item) const;

    QColor bgNormalColor() const { return m_bgNormal; }
    QColor bgHoverColor() const { return m_bgHover; }
    QColor bgPressedColor() const { return m_bgPressed; }
    QColor fontColor() const { return m_font; }
    void setBgNormalColor(const QColor &colour);
    void setBgHoverColor(const QColor &colour);
    void setBgPressedColor(const QColor &colour);
    void setFontColor(const QColor &colour);
    static QString fromColorToStr(const QColor &colour);

signals:
    void signal_notifyProjectPath(CustomListWidgetItem *item, const QString &projectPath);
    // The index is the row at the time of the click. It holds only until rows are added above or
    // removed.
    void signal_notifydeleteItem(ListWidgetEx *listWidget, CustomListWidgetItem *item, int index);

private:
    void initstyle();
    void setStyle();
    void slot_notifyProjectPath(CustomListWidgetItem *item, const QString &projectPath);
    void slot_notifyDeleteItem(CustomListWidgetItem *item);

    QColor m_bgNormal;
    QColor m_bgHover;
    QColor m_bgPressed;
    QColor m_font;
    // The text part of the sheet, put into the normal, hover and selected rules alike.
    QString m_fontFragment;
};

// A titled, foldable start-page list with a loading animation.
class EquipListWidget : public QWidget
{
    Q_OBJECT
public:
    // Takes in the title bar: 135 - 32 leaves 103 px for the list, enough for three rows of 34 px,
    // which need 102.
    static constexpr int ShownHeight = 135;
    // Equals the fixed height of ListWidgetTitle; the two must be changed together.
    static constexpr int FoldedHeight = 32;
    // Also used by ListWidgetEx::addCustomItem(), so both kinds of row are equally high.
    static constexpr int RowHeight = 34;

    EquipListWidget(const QString &title, QWidget *parent = nullptr);

    void setTitle(const QString &title);
    QString title() const;
    void setRefLabelText(const QString &text);
    QString refLabelText() const;
    // For reading and styling. Removing device rows directly through this list would leave their
    // pointers in m_items.
    ListWidgetEx *getListWidget() const { return m_list; }
    // A copy of the list, but the pointers in it are the live entries, which removeCustomItem()
    // and clearAllCustomItems() delete.
    QList<CustomListWidgetMulItem *> getItems() const { return m_items; }
    void addCustomItem(const QStringList &texts, bool withEnterButton);
    void removeCustomItem(int row);
    void clearAllCustomItems();
    void setTitleVisiable(bool visible);
    void setIconVisible(bool visible);
    void hideRefIcon();
    void hideCheckBox();
    ListWidgetTitle *titleWidget() const { return m_title; }
    QWidget *overlay() const { return m_overlay; }
    bool isRefreshAnimationShown() const;

public slots:
    void slot_ShowList(bool show);
    void slot_ShowRefAnimation();
    void slot_StopRefAnimation();

signals:
    void signal_RefEquipInfo();
    void signal_Setting();
    // Sent for one entry's enter button, whereas signal_Setting stands for the title bar's button.
    void signal_everySetting(CustomListWidgetMulItem *item);
    void signal_itemDoubleClicked(CustomListWidgetMulItem *item);

private:
    void slot_emitSettingData(CustomListWidgetMulItem *item);
    void slot_deviceItemDoubleClicked(CustomListWidgetMulItem *item);

    ListWidgetTitle *m_title = nullptr;
    ListWidgetEx *m_list = nullptr;
    QWidget *m_overlay = nullptr;
    QMovie *m_movie = nullptr;
    QLabel *m_overlayText = nullptr;
    // Mirrors the rows of m_list. Only addCustomItem(), removeCustomItem() and
    // clearAllCustomItems() change it, each together with the rows.
    QList<CustomListWidgetMulItem *> m_items;
};

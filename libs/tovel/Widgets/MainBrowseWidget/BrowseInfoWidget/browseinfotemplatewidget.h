#pragma once

#include <QColor>
#include <QFrame>
#include <QList>
#include <QPointer>
#include <QQueue>
#include <QWidget>

#include <functional>

class CabinetButton;
class DeviceCapability;
class QHBoxLayout;
class QLabel;
class QToolButton;
class QVBoxLayout;

namespace Tovel {

class BrowseInfoTemplateDeleteDialog;
class BrowseInfoTemplateSaveDialog;
class DeviceSendCardAssociateBase;
class templateParas;

// A drop target of the template tab: one button that is clicked or that a
// slot is dropped on. It takes only drops the tab vouches for.
class BrowseInfoTemplateDropTarget : public QWidget
{
    Q_OBJECT
public:
    // Whether a drag from this source with this slot number may land here.
    using DropCheck = std::function<bool(QObject *source, int number)>;

    void setDropCheck(DropCheck check) { m_check = std::move(check); }
    QToolButton *button() const { return m_button; }
    bool isHighlighted() const { return m_highlighted; }
    void updateLanguage() {}

    // The drag source to believe instead of the running drag's (tests run
    // no drag loop); null: the real one.
    static QPointer<QObject> &dragSourceOverride();

protected:
    BrowseInfoTemplateDropTarget(QWidget *parent, const QString &icon);
    virtual void emitChosen(int index) = 0;

    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    bool accepts(const QDropEvent *event, int *number) const;
    void setHighlighted(bool on);

    QToolButton *m_button = nullptr;
    QString m_normalStyle;
    QString m_highlightStyle;
    bool m_highlighted = false;
    DropCheck m_check;
};

class BrowseInfoTemplateLeftSave : public BrowseInfoTemplateDropTarget
{
    Q_OBJECT
public:
    explicit BrowseInfoTemplateLeftSave(QWidget *parent = nullptr);

signals:
    void signals_saveBtnClicked(int index);

public slots:
    void slot_saveBtnClicked() { emit signals_saveBtnClicked(-1); }

protected:
    void emitChosen(int index) override { emit signals_saveBtnClicked(index); }
};

class BrowseInfoTemplateLeftDelete : public BrowseInfoTemplateDropTarget
{
    Q_OBJECT
public:
    explicit BrowseInfoTemplateLeftDelete(QWidget *parent = nullptr);

signals:
    void signals_deleteBtnClicked(int index);

public slots:
    void slot_deleteBtnClicked() { emit signals_deleteBtnClicked(-1); }

protected:
    void emitChosen(int index) override { emit signals_deleteBtnClicked(index); }
};

// The template tab of the info pane: the model's template slots, loaded by
// a click, saved and deleted by a drag onto a target or through a dialog.
class BrowseInfoTemplateWidget : public QFrame
{
    Q_OBJECT
public:
    static constexpr int SlotCount = 16;

    explicit BrowseInfoTemplateWidget(QWidget *parent = nullptr);
    ~BrowseInfoTemplateWidget() override;

    void saveTemplate(int index);
    void deleteTemplate(int index);
    void updateTemplateState(bool success, int index, const QString &style, bool hasData);
    void updateLanguage();
    void hideAllTemplate();
    static QString fromColorToStr(const QColor &colour);

    QList<CabinetButton *> slotButtons() const { return m_slots; }
    BrowseInfoTemplateLeftSave *saveTarget() const { return m_saveTarget; }
    BrowseInfoTemplateLeftDelete *deleteTarget() const { return m_deleteTarget; }
    BrowseInfoTemplateSaveDialog *saveDialog() const { return m_saveDialog; }
    BrowseInfoTemplateDeleteDialog *deleteDialog() const { return m_deleteDialog; }
    QString emptyStyle() const { return m_emptyStyle; }
    QString filledStyle() const { return m_filledStyle; }
    QString unavailableStyle() const { return m_unavailableStyle; }
    int shownCount() const { return m_shownCount; }
    // How often a save or delete completion reached the tab.
    int completionCalls() const { return m_completionCalls; }

public slots:
    void slotCurrentDeviceChange(Tovel::DeviceSendCardAssociateBase *selection);
    void slot_templateClicked();
    void slot_saveBtnClicked(int index);
    void slot_deleteBtnClicked(int index);
    void slot_saveTemplate(int index);
    void slot_deleteTemplate(int index);
    // index: the slot the completion names, -1 for the oldest request.
    void slot_saveTemplateSuccess(bool isSuccess, int index = -1);
    void slot_deleteTemplateSuccess(bool isSuccess, int index = -1);

private:
    void buildUI();
    QVBoxLayout *buildLeftWidgetUI();
    QVBoxLayout *buildRightWidgetUI();
    void buildAllTemplate(QVBoxLayout *column);
    void initUI();
    void updateUI();
    void bindGroup(templateParas *group);
    bool isSlotIndex(int index) const { return index >= 0 && index < m_slots.size(); }
    bool acceptsDrop(QObject *source, int number) const;
    int offeredCount() const;
    void request(QQueue<int> &pending, int index, void (templateParas::*send)(int));
    static int takePending(QQueue<int> &pending, int index);

    QList<CabinetButton *> m_slots;
    QPointer<templateParas> m_templateParas;
    QPointer<DeviceCapability> m_capability;
    // Requests whose completion is still to come, oldest first.
    QQueue<int> m_pendingSaves;
    QQueue<int> m_pendingDeletes;
    int m_shownCount = 0;
    int m_completionCalls = 0;
    QString m_globalStyle;
    QString m_emptyStyle;
    QString m_filledStyle;
    QString m_unavailableStyle;
    BrowseInfoTemplateLeftSave *m_saveTarget = nullptr;
    BrowseInfoTemplateLeftDelete *m_deleteTarget = nullptr;
    BrowseInfoTemplateSaveDialog *m_saveDialog = nullptr;
    BrowseInfoTemplateDeleteDialog *m_deleteDialog = nullptr;
    QLabel *m_horizontalLine = nullptr;
    QLabel *m_verticalLine = nullptr;
    QHBoxLayout *m_mainLayout = nullptr;
};

} // namespace Tovel

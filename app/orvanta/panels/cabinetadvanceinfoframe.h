#pragma once

#include "cabinetinfo.h"

#include <QFrame>
#include <QList>
#include <QMap>

class KVTableWidget;
class LabelEx;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTableWidgetItem;
class QVBoxLayout;
class ToolButtonCombine;

// One program row of the "更多" section: kind, version and note.
class ScannerCardProtocolVersionInfo : public QFrame
{
    Q_OBJECT
public:
    explicit ScannerCardProtocolVersionInfo(QWidget *parent = nullptr);
    ~ScannerCardProtocolVersionInfo() override;

    void setProtocolVersionText(const QString &text);
    void setFirmwareVersionText(const QString &text);
    void setPorgramVersionText(const QString &text);
    void updateLanguage();

    QString kindText() const;
    QString versionText() const;
    QString noteText() const;
    // The height its two lines need: the version line and the remark with
    // its caption, each a whole line of text at least.
    int neededHeight() const;

private:
    LabelEx *m_kind = nullptr;
    LabelEx *m_versionCaption = nullptr;
    LabelEx *m_version = nullptr;
    LabelEx *m_noteCaption = nullptr;
    QLabel *m_note = nullptr;
};

// The receiving card of the one selected cabinet: program versions, serial
// number and the flash IDs of its light boards. Every action is a signal;
// the owner answers through the setters. After each change of content or
// folding the frame fixes its own height and announces it.
class CabinetAdvanceInfoFrame : public QFrame
{
    Q_OBJECT
public:
    explicit CabinetAdvanceInfoFrame(QWidget *parent = nullptr);
    ~CabinetAdvanceInfoFrame() override;

    void setFirmwareInfo(const QList<ScannerBoardFirmwareInfo> &info);
    void setSerialNumber(const QString &text);
    void setProtocolVersion(const QString &text);
    void setSmartLedRow(int rows) { m_moduleRows = rows; }
    void setSmartLedColumn(int columns) { m_moduleColumns = columns; }
    void setMapSerialNumber(const QMap<int, QString> &map);
    void setIsHasFlashIDInfo(bool present) { m_flashInfoPresent = present; }
    bool getIsShowFlashIDContent() const { return m_flashOpen; }
    QFrame *getFlashIDContentFrame() const { return m_flashArea; }
    // Shown in place of the grid while the section is open without module
    // information: why it is empty and how to read it.
    QLabel *flashNote() const { return m_flashNote; }
    void setShowFlashIDInfo();
    void setHideFlashIDInfo();
    void setContentHeight();
    void updateLanguage();
    // Builds the grid from the stored map and module counts.
    void initFlashIDFrame(int rows, int columns);
    // Lines a note of this width in pixels takes (110 pixels a line).
    static int noteLineCount(int textWidth);

    ToolButtonCombine *moreToggle() const { return m_moreToggle; }
    ToolButtonCombine *flashToggle() const { return m_flashToggle; }
    QFrame *rowsArea() const { return m_rowsArea; }
    KVTableWidget *flashGrid() const { return m_grid; }
    QList<ScannerCardProtocolVersionInfo *> versionRows() const { return m_rows; }
    QString versionValue() const;
    // The titles' rows take their text line, 20 at least.
    int titleHeight() const;
    QString serialValue() const;
    int rowsHeight() const { return m_rowsHeight; }
    QPushButton *refreshButton() const { return m_refresh; }
    QPushButton *readBackButton() const { return m_readBack; }
    QPushButton *upgradeButton() const { return m_upgrade; }
    QPushButton *serialRefreshButton() const { return m_serialRefresh; }

signals:
    void signal_readFirmWareInfo();
    void signal_readScannerFirmware();
    void signal_writeScannerFirmware();
    void signal_readFlashInfo();
    void signal_cabinetAdvanceHeight(int height);

public slots:
    void slot_refreshBtnClicked() { emit signal_readFirmWareInfo(); }
    void slot_downLoadBtnClicked() { emit signal_readScannerFirmware(); }
    void slot_updateBtnClicked() { emit signal_writeScannerFirmware(); }
    void slot_readFlashInfo() { emit signal_readFlashInfo(); }
    void slot_moreContentShow();
    void slot_flashIDContentShow();

private:
    void buildUI();
    void initProtocolContentFrame(QList<ScannerBoardFirmwareInfo> info);
    ToolButtonCombine *makeToggle(int width);
    int flashAreaHeight() const;
    void showFlashNote(bool show);
    void setToggleOpenLook(ToolButtonCombine *toggle, bool open);

    LabelEx *m_versionTitle = nullptr;
    LabelEx *m_versionValue = nullptr;
    QPushButton *m_refresh = nullptr;
    QPushButton *m_readBack = nullptr;
    QPushButton *m_upgrade = nullptr;
    ToolButtonCombine *m_moreToggle = nullptr;
    QFrame *m_rowsArea = nullptr;
    QLabel *m_separator = nullptr;
    LabelEx *m_serialTitle = nullptr;
    LabelEx *m_serialValue = nullptr;
    QPushButton *m_serialRefresh = nullptr;
    ToolButtonCombine *m_flashToggle = nullptr;
    QFrame *m_flashArea = nullptr;
    QLabel *m_flashNote = nullptr;
    QVBoxLayout *m_rowsColumn = nullptr;
    QVBoxLayout *m_flashColumn = nullptr;
    bool m_rowsOpen = false;
    bool m_flashOpen = false;
    bool m_flashInfoPresent = false;
    KVTableWidget *m_grid = nullptr;
    QList<QTableWidgetItem *> m_items;
    QList<ScannerCardProtocolVersionInfo *> m_rows;
    int m_fixedPartHeight = 48;
    int m_rowCount = 0;
    int m_rowsHeight = 0;
    int m_moduleRows = 0;
    int m_moduleColumns = 0;
    QMap<int, QString> m_serialMap;
    QString m_globalStyle;
};

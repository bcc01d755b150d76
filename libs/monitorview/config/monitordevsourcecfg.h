/*
 * Declares the row data and the dialog that edits it. A caller passes rows to setSignalList, waits
 * for signal_sourceSignalChanged and reads them back with getSignalList; the dialog works on its
 * own list throughout.
 */
#pragma once

#include "baredialog.h"
#include "monitorview_export.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class QAbstractButton;
class QComboBox;
class QLabel;
class QTableWidget;

// One device row of the input-source dialog.
struct MONITORVIEW_EXPORT ST_Dev_Signal
{
    ST_Dev_Signal() = default;
    ST_Dev_Signal(quint8 devId, int modelId, const QString &devName, const QString &commPortName, int signalTotal,
                  const QMap<int, QString> &selectedSignals, const QStringList &signalNames);

    // Counted from 0; label() adds 1 for display.
    quint8 devId = 0;
    int modelId = 0;
    QString devName;
    QString commPortName;
    // Number of inputs, and so of combo boxes in the row.
    int signalTotal = 0;
    // Chosen source name by input slot, with keys from 0 to signalTotal - 1.
    QMap<int, QString> selectedSignals;
    // The entries offered in every box of this row.
    QStringList signalNames;

    // The device name, "-" and the device number counted from 1.
    QString label() const;
};

// Chooses, per sending device, which inputs the monitoring watches.
class MONITORVIEW_EXPORT MonitorDevSourceCfg : public KV::Widgets::BareDialog
{
    Q_OBJECT
public:
    explicit MonitorDevSourceCfg(QWidget *parent = nullptr);

    void setSignalList(const QList<ST_Dev_Signal> &rows);
    QList<ST_Dev_Signal> getSignalList() const { return m_rows; }

    void creatUI();
    void deleteControls();
    int getSignalMaxTotal() const;
    QWidget *getSignalWidget(int row, int column, QWidget *parent);
    void setMainLayout();
    void updateUI();
    void showToolTip();
    void setText(int kind, const QString &text, int row, int column);
    void updateLanguage();

    QTableWidget *table() const { return m_table; }
    // Here slot counts inputs from 0, while getSignalWidget and slot_indexChanged take the table
    // column, which is slot + 2.
    QComboBox *combo(int row, int slot) const;

public slots:
    void slot_indexChanged(int row, int column, QComboBox *sender, const QString &text);
    void accept() override;
    void reject() override;

signals:
    void signal_sourceSignalChanged();

private:
    QString headerText(int column) const;

    // Index i belongs to table row i; both must change together.
    QList<ST_Dev_Signal> m_rows;
    QTableWidget *m_table = nullptr;
    QLabel *m_upperLine = nullptr;
    QLabel *m_lowerLine = nullptr;
    // True until updateUI has filled the boxes, and again during each refill; index changes are
    // ignored meanwhile.
    bool m_updating = true;
    int m_headerHeight = 40;
    int m_rowHeight = 50;
    int m_columnWidth = 140;
    int m_portWidth = 205;
    QAbstractButton *m_closeButton = nullptr;
    QString m_style;
};

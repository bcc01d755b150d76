#pragma once

#include <QLabel>
#include "monitorconfig.h"
#include "monitorenums.h"
#include "monitorview_export.h"
#include "scrollwidgetcontentitem.h"

#include <QFrame>
#include <QPointer>

#include <functional>
#include <optional>

class CabinetBaseItem;
class CabinetInScreenModelData;
class ConfigureProperty;
class MonitorDataModel;
class MonitorStoreController;
class MonitorStoreDataSet;
class QLabel;
class QMovie;
class QProgressBar;

// The strip of five sensor tiles of the cabinet page: temperature, humidity,
// voltage, smoke and door, each with its state picture and, for the first
// three, a hover panel with the reading of every data source.
class MONITORVIEW_EXPORT ScrollWidgetContent : public QFrame
{
    Q_OBJECT
public:
    enum Tile { TempTile, HumTile, VolTile, FogTile, DoorTile, TileCount };
    enum class SmokeState { None, Normal, Alarm };
    enum class DoorState { None, Closed, Open };

    ScrollWidgetContent(MonitorStoreController *controller, QWidget *parent = nullptr);
    ~ScrollWidgetContent() override;

    void initData(const QString &screenName, CabinetBaseItem *item);
    void initTempData(CabinetInScreenModelData *cabinet, MonitorStoreDataSet *sensors, ScreenMonitorConfig *screenConfig);
    void initHumData(CabinetInScreenModelData *cabinet, MonitorStoreDataSet *sensors, ScreenMonitorConfig *screenConfig);
    void initVolData(CabinetInScreenModelData *cabinet, MonitorStoreDataSet *sensors, ScreenMonitorConfig *screenConfig);
    void initFogData(CabinetInScreenModelData *cabinet, MonitorStoreDataSet *sensors, ScreenMonitorConfig *screenConfig);
    void initCableData(CabinetInScreenModelData *cabinet, MonitorStoreDataSet *sensors, ScreenMonitorConfig *screenConfig);

    bool getTempValueIsWarning(MonitorDataModel *set, TempretureConfigInfo *config, QString &text);
    bool getHumValueIsWarning(MonitorDataModel *set, HumidityConfigInfo *config, QString &text);
    int getVolValueIsWarning(MonitorDataModel *set, VoltageConfigInfo *config, QString &text);
    bool getIsSupport(enum_userConfigure_type id, const QList<ConfigureProperty *> &list);
    MonitorDataModel *getMonitorData(MonitorStoreDataSet *sensors, enum_collection_data_source source);

    void updateLanguage();
    void removeWidgetsParent();

    ScrollWidgetContentItem *tile(Tile which) const { return m_tiles[which]; }
    QMovie *movie(Tile which) const { return m_movies[which]; }
    CabinetBaseItem *cabinetItem() const { return m_item; }
    SmokeState smokeState() const { return m_smokeState; }
    DoorState doorState() const { return m_doorState; }

private:
    enum class Row { Scanner, Hub, MonitorCard, Lamp, Average };
    enum class Quantity { Temperature, Humidity, Voltage };

    // What sets the temperature and the humidity tile apart; the rest of
    // their picture and value is one rule.
    struct ReadingTile
    {
        Tile tile = TempTile;
        enum_collectType averageOf = CollectTemperature;
        QString unit;
        double pictureLimit = 0; // above it the picture warns
        bool collectSwitchOnEverySource = true; // else only on the monitor card
        bool invalidWarns = true;
        // The set's reading into *value, and whether it is valid; nothing
        // when the set has no record of it.
        std::function<std::optional<bool>(MonitorDataModel *set, double *value)> read;
    };
    // Shows the tile with its value and picture by the source; false when
    // the fill ends there (a missing record, or the disabled look).
    bool fillReadingTile(const ReadingTile &reading, CabinetInScreenModelData *cabinet, MonitorStoreDataSet *sensors,
                         int source, bool collecting);

    void normalPicture(Tile which);
    void disabledLook(Tile which, const QString &pictureName);
    void warningMovie(Tile which, const QString &path);
    void applyPictureStyle(Tile which);
    void setRowVisible(Tile which, Row row, bool visible);
    QLabel *rowName(Tile which, Row row) const;
    QLabel *rowValue(Tile which, Row row) const;
    QProgressBar *rowBar(Tile which, Row row) const;
    void fillRow(Tile which, Row row, MonitorDataModel *set, ScreenMonitorConfig *screenConfig);
    void fillAverageRow(Tile which, double average, double threshold);
    void setBarClass(QProgressBar *bar, const char *styleClass);
    bool userConfigureReady() const;
    bool featureOn(enum_userConfigure_type id) const;
    void retranslateRowNames();

    MonitorStoreController *m_controller = nullptr;
    QString m_style;
    CabinetBaseItem *m_item = nullptr;
    QPointer<ScrollWidgetContentItem> m_tiles[TileCount];
    QPointer<QLabel> m_names[TileCount];
    QPointer<QLabel> m_images[TileCount];
    QPointer<QLabel> m_values[TileCount];
    QMovie *m_movies[TileCount] = {};
    SmokeState m_smokeState = SmokeState::None;
    DoorState m_doorState = DoorState::None;
};

#pragma once

#include <QList>
#include <QObject>
#include <QString>

// The screen's three primaries: chromaticity (CIE 1931 x, y) and luminance
// at full drive. The colour temperature panels compute with it in both
// directions.
class ColorTempData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double RedCx READ redCx WRITE setRedCx)
    Q_PROPERTY(double RedCy READ redCy WRITE setRedCy)
    Q_PROPERTY(double RedY READ redY WRITE setRedY)
    Q_PROPERTY(double GreenCx READ greenCx WRITE setGreenCx)
    Q_PROPERTY(double GreenCy READ greenCy WRITE setGreenCy)
    Q_PROPERTY(double GreenY READ greenY WRITE setGreenY)
    Q_PROPERTY(double BlueCx READ blueCx WRITE setBlueCx)
    Q_PROPERTY(double BlueCy READ blueCy WRITE setBlueCy)
    Q_PROPERTY(double BlueY READ blueY WRITE setBlueY)
public:
    ColorTempData() = default;
    ColorTempData(const ColorTempData &other);
    ColorTempData &operator=(const ColorTempData &other);

    double redCx() const { return m_redCx; }
    void setRedCx(double value) { m_redCx = value; }
    double redCy() const { return m_redCy; }
    void setRedCy(double value) { m_redCy = value; }
    double redY() const { return m_redY; }
    void setRedY(double value) { m_redY = value; }
    double greenCx() const { return m_greenCx; }
    void setGreenCx(double value) { m_greenCx = value; }
    double greenCy() const { return m_greenCy; }
    void setGreenCy(double value) { m_greenCy = value; }
    double greenY() const { return m_greenY; }
    void setGreenY(double value) { m_greenY = value; }
    double blueCx() const { return m_blueCx; }
    void setBlueCx(double value) { m_blueCx = value; }
    double blueCy() const { return m_blueCy; }
    void setBlueCy(double value) { m_blueCy = value; }
    double blueY() const { return m_blueY; }
    void setBlueY(double value) { m_blueY = value; }

private:
    double m_redCx = 0.69;
    double m_redCy = 0.3;
    double m_redY = 809.05;
    double m_greenCx = 0.17;
    double m_greenCy = 0.73;
    double m_greenY = 1796.57;
    double m_blueCx = 0.13;
    double m_blueCy = 0.08;
    double m_blueY = 291.38;
};

// One row of the colour temperature table: the red, green and blue
// brightness that stands for a colour temperature.
class ColorTempRGBMapping : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int ColorTemp READ colorTemp WRITE setColorTemp)
    Q_PROPERTY(QString MapType READ mapType WRITE setMapType)
    Q_PROPERTY(int RedBright READ redBright WRITE setRedBright)
    Q_PROPERTY(int GreenBright READ greenBright WRITE setGreenBright)
    Q_PROPERTY(int BlueBright READ blueBright WRITE setBlueBright)
public:
    ColorTempRGBMapping() = default;
    ColorTempRGBMapping(const ColorTempRGBMapping &other);
    ColorTempRGBMapping &operator=(const ColorTempRGBMapping &other);

    int colorTemp() const { return m_colorTemp; }
    void setColorTemp(int value) { m_colorTemp = value; }
    QString mapType() const { return m_mapType; }
    void setMapType(const QString &value) { m_mapType = value; }
    int redBright() const { return m_redBright; }
    void setRedBright(int value) { m_redBright = value; }
    int greenBright() const { return m_greenBright; }
    void setGreenBright(int value) { m_greenBright = value; }
    int blueBright() const { return m_blueBright; }
    void setBlueBright(int value) { m_blueBright = value; }

private:
    int m_colorTemp = 0;
    QString m_mapType;
    int m_redBright = 0;
    int m_greenBright = 0;
    int m_blueBright = 0;
};

// The loader's factory for table rows.
ColorTempRGBMapping *creatColorTempRGBMapping();

// The colour temperature table. It owns the records of its list; records
// that the loader creates are its children and are copied into the list.
class ColorTempRGBConfig : public QObject
{
    Q_OBJECT
public:
    ColorTempRGBConfig() = default;
    ColorTempRGBConfig(const ColorTempRGBConfig &other);
    ColorTempRGBConfig &operator=(const ColorTempRGBConfig &other);
    ~ColorTempRGBConfig() override;

    const QList<ColorTempRGBMapping *> &getListColorTempRGBMapping() const { return m_list; }
    // Takes the records; the ones held before are deleted.
    void setListColorTempRGBMapping(const QList<ColorTempRGBMapping *> &list);

    // The colour temperature of the first row with these brightnesses.
    bool findColorTemp(int red, int green, int blue, int *temperature) const;

private:
    QList<ColorTempRGBMapping *> m_list;
};

namespace ColorTempFiles {

// Below the program folder.
QString colorDataPath(const QString &programFolder);
QString mappingPath(const QString &programFolder);

// Reads "ColorTempData/ColorData.txt" into the model and
// "ColorTempData/ColorTRGBMapping.bin" into the table. A missing or broken
// file leaves the model's values or an empty table. A model file with values
// no screen has (ColorTempMath::unfitValues) leaves the model's values too;
// refusal then says, for the user, which file and which values.
void loadColorDataFromFile(ColorTempData *model, ColorTempRGBConfig *table, const QString &programFolder,
                           QString *refusal = nullptr);

} // namespace ColorTempFiles

#pragma once

#include "hostlink_export.h"

#include <QObject>

// Card models, link kinds and driver chips shared by every program. Values
// travel as plain integers in records, tables and frames; the meta-object
// data only gives them names.
class HOSTLINK_EXPORT KivoEnumDefine : public QObject
{
    Q_OBJECT
public:
    explicit KivoEnumDefine(QObject *parent = nullptr) : QObject(parent) {}
    ~KivoEnumDefine() override;

    // Model identifier as reported by the controller's model register.
    enum QXCardType {
        QS11 = 0x0001,
        QS12 = 0x0101,
        HDMICard = 0x1101,
        Scanner = 0x4101,
        TVCard = 0x2101,
        FunctionCard = 0x8101,
        VirtualSender = 0x3101,
        KivomaxHD = 0x6101,
        ZN91 = 0x6102,
        PL52 = 0x6103,
        PL53 = 0x6104,
        TR61 = 0x6105,
        TR62 = 0x6106,
        TR62A = 0x6107,
        PL51 = 0x6108,
        Kivo3DHD = 0x6110,
        HDMICard6P = 0x9101,
        FY41 = 0x1102,
        TR63 = 0x6109,
        QS15 = 0x1103,
        JX72 = 0x6112,
        JX72A = 0x6113,
        HB31 = 0x6114,
        RW81 = 0x7101,
        RW82 = 0x7102,
        RW83 = 0x7103,
        WQ64 = 0x6115,
        G_GM21 = 0x7201,
        ZN91E = 0x7105,
        QS16 = 0x1104,
        TR62E = 0x6117,
        TR61E = 0x6116,
        JX71E = 0x6118,
        JX72E = 0x6119,
        Unknown = 0x00FF,
    };
    Q_ENUM(QXCardType)

    enum EquipmentCommunicationType {
        COMPort = 0,
        EthernetMACDirectly = 1,
        WanLanNet = 2,
        UsbDevice = 3,
    };
    Q_ENUM(EquipmentCommunicationType)

    enum ChipType : int { // fixed type: an unknown chip number is held as it is
        Chip_CommonBase = 0,
        Chip_MBI5028 = 1,
        Chip_MBI5030 = 2,
        Chip_MBI5036 = 3,
        Chip_MBI5040 = 4,
        Chip_MBI5042 = 5,
        Chip_MBI5050 = 6,
        Chip_MBI5167 = 7,
        Chip_DM13H = 8,
        Chip_P2518 = 9,
        Chip_SUM2017 = 10,
        Chip_P2510 = 11,
        Chip_RFT3630 = 12,
        Chip_MBI5034 = 13,
        Chip_SUM2018 = 14,
        Chip_SUM2030 = 15,
        Chip_MBI5037 = 16,
        Chip_MBI5039 = 17,
        Chip_MY9268 = 18,
        Chip_SCL8060 = 19,
        Chip_MBI5224 = 20,
        Chip_MBI5051 = 21,
        Chip_MBI5052 = 22,
        Chip_MBI5053 = 23,
        Chip_MY9266 = 24,
        Chip_MY9269 = 25,
        Chip_MBI5042B = 26,
        Chip_MBI5045 = 27,
        Chip_SUM2032 = 28,
        Chip_MBI5152 = 29,
        Chip_MY9221 = 30,
        Chip_MBI5124 = 31,
        Chip_MBI5151 = 32,
        Chip_MBI5153 = 33,
        Chip_MY9163 = 34,
        Chip_MBI6030 = 35,
        Chip_RT5924 = 36,
        Chip_MY9262 = 37,
        Chip_SM16136 = 38,
        Chip_MY9868 = 39,
        Chip_SUM2028 = 40,
        Chip_TLC5958 = 41,
        Chip_MBI5266 = 42,
        Chip_SM16158 = 43,
        Chip_TLC5929 = 44,
        Chip_MBI5166 = 45,
        Chip_MBI5155 = 46,
        Chip_MBI5122 = 47,
        Chip_MBI6023 = 48,
        Chip_MBI5124A = 49,
        Chip_MY9366 = 50,
        Chip_MBI5252 = 51,
        Chip_MBI5043 = 52,
        Chip_MBIA043 = 53,
        Chip_MY9862 = 54,
        Chip_MBI5041B = 55,
        Chip_MBI5041Q = 56,
        Chip_MBI5038 = 57,
        Chip_ICN2038 = 58,
        Chip_ICN2027 = 59,
        Chip_SM16027 = 60,
        Chip_SM16159 = 61,
        Chip_TLS3001 = 62,
        Chip_TLC59581 = 63,
        Chip_MBI5353 = 64,
        Chip_GW6205 = 65,
        Chip_GW6202B = 66,
        Chip_SUM2017T = 67,
        Chip_SUM2033 = 68,
        Chip_MY9231 = 69,
        Chip_SUM2130 = 70,
        Chip_SUM2131 = 71,
        Chip_MY9868A = 72,
        Chip_MY9862A = 73,
        Chip_ICN2038A = 74,
        Chip_MY9263 = 75,
        Chip_UCS9812 = 76,
        Chip_MBI5051B = 77,
        Chip_MBI6020 = 78,
        Chip_MBI5253 = 79,
        Chip_MBI6120 = 80,
        Chip_ICN2053 = 81,
        Chip_MY9373 = 82,
        Chip_SM16017S = 83,
        UnknownChip = 255,
    };
    Q_ENUM(ChipType)

    // Name of a value, empty when the enumeration has none for it.
    static QString cardTypeName(int modelId);
    static QString chipTypeName(int chip);
    static QString communicationTypeName(int type);
};

#pragma once

// Values of these enumerations are stored in the system configuration and,
// for the display modes, sent to the receiving cards.

enum enumPrestoreEffectSet { PrestoreEffectFullScreen = 0, PrestoreEffectPerCabinet = 1 };

enum enumPrestoreEffectSelect { PrestoreSelectTile = 0, PrestoreSelectStretch = 1, PrestoreSelectCenter = 2 };

// What the receiving cards show on loss of the network cable or of the DVI signal.
enum enumDisplayModeType { DisplayModeBlack = 0, DisplayModeLastFrame = 1, DisplayModePrestored = 2 };

// Value of the sending card's HD enable register; 5 while a picture is stored.
enum HDEnableMode { HDEnableStorePicture = 5 };

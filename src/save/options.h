// The typed front of the second save record. Each option's setter requests a slow save.
// Options may be read before the record is loaded: they then have their defaults.
#pragma once

namespace DataVI59W {

// The language's number, or -1 while none has been chosen.
int GetLan();
void SetLen(int language);
// The language's number that the record holds, or before its load its file, for a start that stopped; -1 when
// none has been chosen or the file cannot be read. It changes no file.
int savedLanguage();
// The levels of sound effects and of music, from 0 (loudest) to 3 (off).
int GetSE();
void SetSE(int level);
int GetBGM();
void SetBGM(int level);
int GetScreenScaletype();
void SetScreenScaletype(int type);
int GetQuality();
void SetQuality(int quality);

// Draws the player's A/B group, 1 or 2, unless there is one.
void InitABTest();
int GetABTest();

// The broken skill rings bought in this run's shops.
void PlusShopBrokenRing();
int GetShopBrokenRing();

} // namespace DataVI59W

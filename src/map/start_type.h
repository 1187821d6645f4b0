// How the map screen is entered. It decides what the entry shows and which music it starts.
#pragma once

enum class MapSelectSceneStartType {
    未設定 = 0,                       // not set
    このシーンから開始 = 1,           // the game opens on the map
    タイトル画面から開始 = 2,         // from the title, with a saved game
    ゲームオーバ画面を開始 = 3,       // from a lost battle
    戦闘クリアーから開始 = 4,         // from a won battle or an arena
    ゲームオーバ画面から帰還 = 5,     // a new run, after the game over was confirmed
    タイトル画面から直接戦闘の繋 = 6, // from the title, on the way to the very first battle
};

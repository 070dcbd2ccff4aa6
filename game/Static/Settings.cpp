#include "Static/Settings.h"

#include "Static/Deployment.h"

const std::string Settings::version = QUILLMERE_VERSION;
const std::string Settings::dataBaseID_Path = "DataBase/DataBaseID";

const std::string& Settings::gameID() {
    return Deployment::Get().gameID;
}

platform::Vector2 Settings::ui_init_pos{99999.0f, 0.0f};
int Settings::isSoundOn = 1;
int Settings::isPowerSaving = 0;
int Settings::textSize = 100;
float Settings::soundFx = 0.0f;
float Settings::music = 0.0f;

// Defined in this order so that the file paths are built from the folder already set.
std::string Settings::jsonDir_Path = "/storage/emulated/0/Download/Quillmere";
std::string Settings::jsonFile_Path = jsonDir_Path + "/save.txt";
std::string Settings::jsonFileTemp_Path = jsonDir_Path + "/save_temp.txt";
std::string Settings::TempTemp = jsonDir_Path + "/save_temp_temp.txt";

#pragma once

#include <vector>

#include "DataBase/DataBaseID.h"
#include "Static/ContentError.h"

// Every `Path` of the content that has no picture or monster look to show: materials
// ("Icon/Item/"), professions, skills and enemies. Needs ArtProviders::Register first.
std::vector<ContentError> CheckArt(const DataBaseID& db);

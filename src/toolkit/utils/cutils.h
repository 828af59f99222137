// CUtils, the toolkit's general operations: one name, with a file for each subject. This brings in them all.
#pragma once

#include "toolkit/utils/action_times.h"
#include "toolkit/utils/collections.h"
#include "toolkit/utils/network.h"
#include "toolkit/utils/object_trees.h"
#include "toolkit/utils/packaged.h"
#include "toolkit/utils/scene_loading.h"
#include "toolkit/utils/screen_tests.h"
#include "toolkit/utils/store_links.h"
#include "toolkit/utils/stored_flags.h"
#include "toolkit/utils/text_lists.h"
#include "toolkit/utils/vectors.h"

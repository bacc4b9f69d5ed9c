/*
 * Registers the class with CommonDecisionTree as its runtime parent; with no hook overridden,
 * every test and branch is the one the base supplies.
 */
#include "tavimore/logic/ai/trees/species/ZidevaradDecisionTree.h"

#include "runtime/ClassBuilder.h"

namespace tavimore::logic::ai::trees::species {

ORVIK_DEFINE_CLASS(ZidevaradDecisionTree,
                   "com.veltrane.logic.player.aiplayer.aidecision.decisiontree.species::ZidevaradDecisionTree",
                   CommonDecisionTree)

ZidevaradDecisionTree::ZidevaradDecisionTree() = default;

ZidevaradDecisionTree::~ZidevaradDecisionTree() = default;

}  // namespace tavimore::logic::ai::trees::species

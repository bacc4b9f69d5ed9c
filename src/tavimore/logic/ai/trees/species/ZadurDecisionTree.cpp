/*
 * Registers the class with CommonDecisionTree as its runtime parent and adds no condition or
 * branch, so graph changes in the base apply here too.
 */
#include "tavimore/logic/ai/trees/species/ZadurDecisionTree.h"

#include "runtime/ClassBuilder.h"

namespace tavimore::logic::ai::trees::species {

ORVIK_DEFINE_CLASS(ZadurDecisionTree,
                   "com.veltrane.logic.player.aiplayer.aidecision.decisiontree.species::ZadurDecisionTree",
                   CommonDecisionTree)

ZadurDecisionTree::ZadurDecisionTree() = default;

ZadurDecisionTree::~ZadurDecisionTree() = default;

}  // namespace tavimore::logic::ai::trees::species

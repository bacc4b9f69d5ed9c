/*
 * Registers the Zidevarad tree as a subclass of CommonDecisionTree and defines its constructor and
 * destructor; no branch or condition is built here, though the factory still needs the separate
 * type for this species' name.
 */
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/trees/species/ZidevaradDecisionTree.h"

#include "runtime/ClassBuilder.h"

namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::trees::species {

ORVIK_DEFINE_CLASS(ZidevaradDecisionTree,
                   "com.veltrane.logic.player.aiplayer.aidecision.decisiontree.species::ZidevaradDecisionTree",
                   CommonDecisionTree)

ZidevaradDecisionTree::ZidevaradDecisionTree() = default;

ZidevaradDecisionTree::~ZidevaradDecisionTree() = default;

}  // namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::trees::species

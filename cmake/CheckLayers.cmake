# Fails when a file under SOURCE_DIR includes a header of a layer above its
# own, or closes a cycle between the packages of one layer or between the
# subfolders of one folder. Run as a script:
#   cmake -DSOURCE_DIR=<src folder> [-DSTAMP=<file written on success>] -P CheckLayers.cmake
#
# The layers, bottom up, each a name and one or more folders. A file belongs
# to the layer of the longest folder below SOURCE_DIR that is listed; a file
# in no listed folder is an error, so a new top folder must be placed here.
# A layer may include any layer below it, never one above. The folders one
# layer lists are its packages: files of one package include each other
# freely, but between the packages of one layer includes go one way only (a
# cycle between them is an error too).
#
# Inside a package, the subfolders of one folder include each other one way
# only as well: `model/board` may include `model/player` or the reverse, not
# both. A folder's own files are the common ground of its subfolders: they
# may include any subfolder and be included by any, and an include through
# them is no edge between the subfolders. The subfolders of the folders in
# TANGLED_FOLDERS still include each other both ways and are left out of
# this part of the check until the cycles are broken; every other folder,
# and every folder below those, is checked.
#
# The display engine's core stands as layers of its own: the notices and
# their dispatcher; the rendering (the renderer and the render state, which
# reaches the textures and the quad batches of its queue through interfaces
# it declares); the textures; the display list; the input (touches, gestures
# and the notices that carry them). The rest of the engine stands on them.
#
# The game's packages stand as layers of their own: the rules (the rules
# node, its helpers and comparators), the requests, the states, the answer
# check (which replays requests through the states' choices), the seats, the
# achievements, then the computer opponents: the AI helper (with the
# configuration every AI computation works on; it reaches the simulator
# through an interface it declares), the decision trees with their
# conditions in three packages bottom up: the graphs' nodes and flow data,
# the conditions, the trees built of them (the conditions reach a seat's
# technology chooser, a strategy, through an interface they declare); the
# strategies, the decisions, the concurrency
# that runs them (it makes its sandbox root and worker program by their
# registered names) and the computer seats; then the game roots with the
# simulator, which builds a simulation root.
cmake_policy(SET CMP0057 NEW)

set(LAYERS
  "runtime: runtime"
  "orvik: orvik"
  "engine notices: engine/notice"
  "engine rendering: engine/render"
  "engine textures: engine/texture"
  "engine display list: engine/displaylist"
  "engine input: engine/input"
  "engine: engine"
  "engine skeleton: engine/skeleton"
  "quandrel core: quandrel"
  "quandrel display: quandrel/display"
  "locale: tavimore/locale"
  "game model: tavimore/model"
  "game display: tavimore/display"
  "game rules: tavimore/logic"
  "game requests: tavimore/logic/request"
  "game states: tavimore/logic/state"
  "answer check: tavimore/logic/request/check"
  "game seats: tavimore/logic/player"
  "achievements: tavimore/logic/achievements"
  "AI helper: tavimore/logic/ai/helper"
  "AI trees: tavimore/logic/ai/graph tavimore/logic/ai/conditions tavimore/logic/ai/trees"
  "AI strategies: tavimore/logic/ai/strategies"
  "AI decisions: tavimore/logic/ai/decisions"
  "concurrency: tavimore/concurrency"
  "computer seats: tavimore/logic/ai/seats"
  "game updaters: tavimore/display/navigation/screens/game/updaters"
  "game roots: tavimore tavimore/logic/gamesimulator"
  "notifications: tavimore/notifications"
  "backend: tavimore/backend"
  "online play: tavimore/online"
  "game server: tavimore/server"
)

set(TANGLED_FOLDERS
  orvik
  orvik/geom/shapes
  quandrel
  quandrel/arbiter
  tavimore/display
  tavimore/display/game
  tavimore/display/game/battle
)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "CheckLayers.cmake needs -DSOURCE_DIR=<src folder>")
endif()

set(layer_names)
set(folders)
set(folder_layers)
set(index 0)
foreach(entry IN LISTS LAYERS)
  string(REGEX MATCH "^([^:]+): (.+)$" matched "${entry}")
  list(APPEND layer_names "${CMAKE_MATCH_1}")
  string(REPLACE " " ";" entry_folders "${CMAKE_MATCH_2}")
  foreach(folder IN LISTS entry_folders)
    list(APPEND folders "${folder}")
    list(APPEND folder_layers ${index})
  endforeach()
  math(EXPR index "${index} + 1")
endforeach()
list(LENGTH folders folder_count)
math(EXPR last_folder "${folder_count} - 1")

# The index in LAYERS of the layer of `path` (relative to SOURCE_DIR), or -1,
# and the index of its package (the longest listed folder it lies in).
function(layer_of path out package_out)
  set(best -1)
  set(best_folder -1)
  set(best_length 0)
  foreach(i RANGE ${last_folder})
    list(GET folders ${i} folder)
    string(LENGTH "${folder}/" length)
    string(SUBSTRING "${path}" 0 ${length} head)
    if(head STREQUAL "${folder}/" AND length GREATER best_length)
      list(GET folder_layers ${i} best)
      set(best_folder ${i})
      set(best_length ${length})
    endif()
  endforeach()
  set(${out} ${best} PARENT_SCOPE)
  set(${package_out} ${best_folder} PARENT_SCOPE)
endfunction()

# Whether package `to` is reached from package `from` along the includes
# between packages of one layer.
function(package_reaches from to out)
  set(seen ${from})
  set(work ${from})
  while(work)
    list(POP_FRONT work current)
    foreach(next IN LISTS package_next_${current})
      if(next EQUAL to)
        set(${out} TRUE PARENT_SCOPE)
        return()
      endif()
      if(NOT next IN_LIST seen)
        list(APPEND seen ${next})
        list(APPEND work ${next})
      endif()
    endforeach()
  endwhile()
  set(${out} FALSE PARENT_SCOPE)
endfunction()

# Whether folder `to` is reached from folder `from` along the includes
# between sibling subfolders.
function(folder_reaches from to out)
  set(seen "${from}")
  set(work "${from}")
  while(work)
    list(POP_FRONT work current)
    foreach(next IN LISTS folder_next_${current})
      if(next STREQUAL to)
        set(${out} TRUE PARENT_SCOPE)
        return()
      endif()
      if(NOT next IN_LIST seen)
        list(APPEND seen "${next}")
        list(APPEND work "${next}")
      endif()
    endforeach()
  endwhile()
  set(${out} FALSE PARENT_SCOPE)
endfunction()

# The two sibling subfolders an include from folder `from` to folder `to`
# runs between (the first folders below their deepest common one), or empty
# when one folder lies inside the other.
function(sibling_folders from to from_out to_out)
  string(REPLACE "/" ";" from_parts "${from}")
  string(REPLACE "/" ";" to_parts "${to}")
  list(LENGTH from_parts from_length)
  list(LENGTH to_parts to_length)
  set(common "")
  set(i 0)
  set(differ FALSE)
  while(i LESS from_length AND i LESS to_length)
    list(GET from_parts ${i} from_part)
    list(GET to_parts ${i} to_part)
    if(NOT from_part STREQUAL to_part)
      set(differ TRUE)
      break()
    endif()
    string(APPEND common "${from_part}/")
    math(EXPR i "${i} + 1")
  endwhile()
  if(differ)
    set(${from_out} "${common}${from_part}" PARENT_SCOPE)
    set(${to_out} "${common}${to_part}" PARENT_SCOPE)
  else()
    set(${from_out} "" PARENT_SCOPE)
    set(${to_out} "" PARENT_SCOPE)
  endif()
endfunction()

file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.cpp")
list(SORT files)
set(faults)
set(package_edges)
set(folder_edges)
foreach(file IN LISTS files)
  layer_of("${file}" own own_package)
  if(own EQUAL -1)
    list(APPEND faults "${file} is in no layer (add its folder to cmake/CheckLayers.cmake)")
    continue()
  endif()
  list(GET layer_names ${own} own_name)
  file(STRINGS "${SOURCE_DIR}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*$" "\\1" included "${line}")
    if(NOT included MATCHES "/")
      # A header beside the file: same folder, same layer.
      continue()
    endif()
    if(NOT EXISTS "${SOURCE_DIR}/${included}")
      # Not one of ours (a library's header).
      continue()
    endif()
    layer_of("${included}" theirs their_package)
    if(theirs GREATER own)
      list(GET layer_names ${theirs} their_name)
      list(APPEND faults "${file} (${own_name}) includes ${included} (${their_name}, a layer above)")
    elseif(theirs EQUAL own AND NOT their_package EQUAL own_package)
      # The first include that makes each edge between two packages names it.
      if(NOT "${own_package}>${their_package}" IN_LIST package_edges)
        list(APPEND package_edges "${own_package}>${their_package}")
        list(APPEND package_next_${own_package} ${their_package})
        set(package_edge_${own_package}_${their_package} "${file} includes ${included}")
      endif()
    elseif(theirs EQUAL own)
      get_filename_component(own_folder "${file}" DIRECTORY)
      get_filename_component(their_folder "${included}" DIRECTORY)
      sibling_folders("${own_folder}" "${their_folder}" from_folder to_folder)
      get_filename_component(common_folder "${from_folder}" DIRECTORY)
      if(from_folder AND NOT common_folder IN_LIST TANGLED_FOLDERS
         AND NOT "${from_folder}>${to_folder}" IN_LIST folder_edges)
        list(APPEND folder_edges "${from_folder}>${to_folder}")
        list(APPEND folder_next_${from_folder} "${to_folder}")
        set(folder_edge_${from_folder}>${to_folder} "${file} includes ${included} (${own_name}: ${from_folder} -> ${to_folder}, which includes it back)")
      endif()
    endif()
  endforeach()
endforeach()

# An edge between two packages of one layer closes a cycle when the package
# it reaches reaches back.
foreach(edge IN LISTS package_edges)
  string(REPLACE ">" ";" ends "${edge}")
  list(GET ends 0 from)
  list(GET ends 1 to)
  package_reaches(${to} ${from} back)
  if(back)
    list(GET folders ${from} from_folder)
    list(GET folders ${to} to_folder)
    list(GET folder_layers ${from} layer)
    list(GET layer_names ${layer} layer_name)
    list(APPEND faults "${package_edge_${from}_${to}} (${layer_name}: ${from_folder} -> ${to_folder}, which includes it back)")
  endif()
endforeach()

# Likewise between the subfolders of one folder.
foreach(edge IN LISTS folder_edges)
  string(REPLACE ">" ";" ends "${edge}")
  list(GET ends 0 from)
  list(GET ends 1 to)
  folder_reaches("${to}" "${from}" back)
  if(back)
    list(APPEND faults "${folder_edge_${edge}}")
  endif()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Layer check failed:\n  ${text}")
endif()
if(STAMP)
  file(WRITE "${STAMP}" "layers checked\n")
endif()

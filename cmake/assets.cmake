# The `assets` target fills <build>/assets: files of assets/ as they are, and what the tools make. A tool
# adds its share with add_dependencies(assets <its target>).

set(PIPELOOM_ASSET_DIR ${PROJECT_BINARY_DIR}/assets)

# pipeloom_copy_asset(<file> <resource path with extension>)
macro(pipeloom_copy_asset source name)
  add_custom_command(
    OUTPUT ${PIPELOOM_ASSET_DIR}/${name}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${PIPELOOM_ASSET_DIR}/${name}
    DEPENDS ${source}
    COMMENT "Copying ${name}")
  list(APPEND copied_assets ${PIPELOOM_ASSET_DIR}/${name})
endmacro()

file(GLOB_RECURSE asset_names CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets assets/*)
# Levels are packed by tools/levels.
list(FILTER asset_names EXCLUDE REGEX "^Levels/")
foreach(name IN LISTS asset_names)
  pipeloom_copy_asset(${PROJECT_SOURCE_DIR}/assets/${name} ${name})
endforeach()

foreach(face Quicksand-Medium.ttf Quicksand-Bold.ttf Loma.otf Loma-Bold.otf
             NanumSquareRoundR.ttf NanumSquareRoundB.ttf NanumGothic.ttf)
  find_file(FONT_${face} ${face} REQUIRED
    PATHS /usr/share/fonts /usr/local/share/fonts
    PATH_SUFFIXES truetype/quicksand opentype/tlwg truetype/nanum)
  pipeloom_copy_asset(${FONT_${face}} Fonts/Faces/${face})
endforeach()

# The faces go nowhere without their packages' copyright and licence texts. Loma's points to the GPL's.
foreach(package fonts-quicksand fonts-nanum fonts-tlwg-loma-otf)
  find_file(COPYRIGHT_${package} copyright REQUIRED
    PATHS /usr/share/doc /usr/local/share/doc
    PATH_SUFFIXES ${package}
    NO_DEFAULT_PATH)
  pipeloom_copy_asset(${COPYRIGHT_${package}} Fonts/Faces/${package}.copyright)
endforeach()
find_file(LICENSE_GPL_2 GPL-2 REQUIRED
  PATHS /usr/share/common-licenses /usr/local/share/common-licenses
  NO_DEFAULT_PATH)
pipeloom_copy_asset(${LICENSE_GPL_2} Fonts/Faces/GPL-2)

# The tree mirrors what is copied: a file that is copied no more goes at the next configure, which taking one
# away from assets/ brings about. What the tools make is never in the list, and stays. A tree that has no list
# yet may hold anything, so it is made again from scratch.
set(copied_asset_list ${PROJECT_BINARY_DIR}/copied_assets.txt)
if(EXISTS ${copied_asset_list})
  file(STRINGS ${copied_asset_list} stale_assets)
  list(REMOVE_ITEM stale_assets ${copied_assets})
  if(stale_assets)
    file(REMOVE ${stale_assets})
  endif()
else()
  file(REMOVE_RECURSE ${PIPELOOM_ASSET_DIR})
endif()
list(JOIN copied_assets "\n" copied_asset_text)
file(WRITE ${copied_asset_list} "${copied_asset_text}\n")

add_custom_target(assets ALL DEPENDS ${copied_assets})
install(DIRECTORY ${PIPELOOM_ASSET_DIR} DESTINATION ${CMAKE_INSTALL_DATADIR}/pipeloom)

# Bakes content/ into the build folder. The bake itself knows what changed, so it runs on every build.

find_package(Python3 REQUIRED COMPONENTS Interpreter)

add_custom_target(content ALL
    COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tools/bake --out ${CMAKE_BINARY_DIR}/content
    COMMENT "Baking the content")

add_dependencies(duskring content)
add_dependencies(playtest content)
add_dependencies(bench content)
add_dependencies(fuzz content)
add_dependencies(game-tests content)

add_test(NAME bake COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tests/bake/bake_test.py)
add_test(NAME bake-rules COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tests/bake/rules_test.py)

# Three test programs, one for each thing that can be built alone.

include(GoogleTest)

function(duskring_tests name)
    duskring_program(${name} ${ARGN} GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
endfunction()

duskring_tests(engine-tests FOLDERS tests/engine tests/platform tests/web LINK engine server)
duskring_tests(server-tests FOLDERS tests/server LINK server)
duskring_tests(game-tests
    FOLDERS tests/support tests/data tests/framework tests/state tests/net tests/battle tests/ui tests/app tests/web
    LINK driver ${client})

# A test sends mail with the operator's own program.
add_dependencies(game-tests duskring-server)

# Every script is a test. What scripts include ends in .steps.
file(GLOB_RECURSE scenarios CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/tests tests/scenarios/*.play)
foreach(scenario ${scenarios})
    add_test(NAME ${scenario} COMMAND playtest ${CMAKE_SOURCE_DIR}/tests/${scenario})
endforeach()

# A few seeds of the balance that docs/balance.md measures in full. Each test plays four battles at once.
function(duskring_campaign name)
    add_test(NAME campaign/${name} COMMAND playtest campaign --seeds 4 ${ARGN})
    set_tests_properties(campaign/${name} PROPERTIES PROCESSORS 4)
endfunction()

duskring_campaign(new-account-wins --stage 1 --gear starter --min-wins 3)
duskring_campaign(standing-still-loses --stage 1 --gear starter --style stand --max-wins 0)
duskring_campaign(starter-gear-loses --stage 10 --gear starter --max-wins 0)
duskring_campaign(earned-gear-wins --stage 10,50 --gear earned --min-wins 2)
duskring_campaign(challenges-are-won --stage 5 --kind challenge-1 --gear earned --min-wins 2)

# Under the sanitizers, a short run of the monkey on two seeds and of every fuzz target; ./check runs these by their
# label. The costlier targets get fewer cases, so that none of them holds up the rest.
if(DUSKRING_SANITIZE)
    foreach(seed 7 8)
        add_test(NAME sanitized/monkey-${seed}
                 COMMAND playtest --seed ${seed} ${CMAKE_SOURCE_DIR}/tests/scenarios/monkey.steps)
        set_tests_properties(sanitized/monkey-${seed} PROPERTIES LABELS sanitized)
    endforeach()
    foreach(run settings:300 text:300 templates:300 requests:300 saves:200 tables:200 answers:150 preferences:120)
        string(REPLACE ":" ";" run ${run})
        list(GET run 0 target)
        list(GET run 1 cases)
        add_test(NAME sanitized/fuzz-${target} COMMAND fuzz ${target} ${cases} 1)
        set_tests_properties(sanitized/fuzz-${target} PROPERTIES LABELS sanitized)
    endforeach()
    # Counts at the ends of their range, on which any arithmetic that wraps stops the game here.
    set_tests_properties(scenarios/account/counts-at-limits.play PROPERTIES LABELS sanitized)
endif()

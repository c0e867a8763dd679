# One sample run end to end: a copy of examples/ (so that the log and the
# saved scenario stay in the build tree), hwsim run with a key script and
# --save, then the saved scenario loaded and saved again.
#   -DHWSIM=... -DRUNNER=emulator ("|"-separated; Wine on the Windows build) -DEXAMPLES=... -DWORK=... -DSCENARIO=name -DKEYS=file -DFRAMES=n
#   -DOUTPUT_MATCH=regex  what the run prints
#   -DSAVED_MATCH=regex   what the saved scenario holds
#   -DATTACHED=n          how many ATTACHED lines it holds; the reload keeps them
file(REMOVE_RECURSE "${WORK}")
# Another test may be writing a log in examples/ at this moment: none is copied.
file(COPY "${EXAMPLES}/" DESTINATION "${WORK}" PATTERN "Orbiter.log*" EXCLUDE)

string(REPLACE "|" ";" runner "${RUNNER}")

function(run_hwsim out)
    execute_process(COMMAND ${runner} "${HWSIM}" run ${ARGN} WORKING_DIRECTORY "${WORK}"
                    RESULT_VARIABLE rc OUTPUT_VARIABLE text ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "hwsim run ${ARGN} failed (${rc}):\n${text}\n${err}")
    endif()
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

run_hwsim(output ${SCENARIO} --frames ${FRAMES} --keys Scenarios/${KEYS} --save saved.scn)
if(NOT output MATCHES "${OUTPUT_MATCH}")
    message(FATAL_ERROR "the run does not print ${OUTPUT_MATCH}:\n${output}")
endif()
file(READ "${WORK}/saved.scn" saved)
if(NOT saved MATCHES "${SAVED_MATCH}")
    message(FATAL_ERROR "the saved scenario lacks ${SAVED_MATCH}:\n${saved}")
endif()

file(STRINGS "${WORK}/saved.scn" first REGEX "ATTACHED")
list(LENGTH first n)
if(NOT n EQUAL ATTACHED)
    message(FATAL_ERROR "${n} ATTACHED lines, ${ATTACHED} expected:\n${saved}")
endif()
run_hwsim(again saved.scn --frames 1 --save again.scn)
file(STRINGS "${WORK}/again.scn" second REGEX "ATTACHED")
if(NOT first STREQUAL second)
    message(FATAL_ERROR "reloaded, the attachments changed: '${first}' became '${second}'")
endif()

# cmake -DFROM=DIR -DTO=DIR -P copy_root.cmake
# A fresh copy of a simulator root as a new user has it after a clone: no
# modules/ folder (hwsim finds the build tree's) and no log of earlier runs.
file(REMOVE_RECURSE ${TO})
file(COPY ${FROM}/ DESTINATION ${TO})
file(REMOVE_RECURSE ${TO}/modules ${TO}/Orbiter.log)

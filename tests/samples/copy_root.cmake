# cmake -DFROM=DIR -DTO=DIR -P copy_root.cmake
# A fresh copy of a simulator root as a new user has it after a clone: no
# modules/ folder (hwsim finds the build tree's) and no log of earlier runs.
file(REMOVE_RECURSE ${TO})
# Another test may be writing a log in FROM at this moment: none is copied.
file(COPY ${FROM}/ DESTINATION ${TO} PATTERN "Orbiter.log*" EXCLUDE)
file(REMOVE_RECURSE ${TO}/modules)

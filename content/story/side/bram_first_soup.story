@Memory_01 63 keeper=bram

- bg=kitchen music=HEARTH: On the top shelf of the kitchen lives a saucepan with a hole burnt through it. I asked why we kept it. | 厨房最高的架子上放着一口烧穿了底的锅。我问为什么还留着它。
bram: That's my contract. | 那是我的聘书。
-: He handed me a bowl of peas to shell. It was going to be a long story, by his standards. | 他递给我一碗豌豆让我剥。照他的标准，这会是个很长的故事。
- fade bg=causeway music=UNDERTOW: Fourteen years ago, the week after the wreck, he had walked over to claim an oar. He got as far as the shelf. | 十四年前，海难后的那个星期，他过来认领一支桨。他只走到了架子跟前。
bram off memory: Couldn't take it. Couldn't go home. Sat on the step. Three days. | 拿不起来。也回不了家。就坐在台阶上。三天。
- fade bg=hall: The head keeper lived alone then. She asked him nothing. Each evening she put a bowl on the step. | 那时首席守护人一个人住。她什么也没问，只是每天傍晚在台阶上放一只碗。
odile memory: This is soup. I have followed the instructions. | 这是汤。我是照着说明做的。
bram off memory: First night, grey. Second night, grey with a string in it. Third night I smelled the pan going. | 头一晚，灰的。第二晚，灰的，里头有根绳。第三晚，我闻见锅着了。
- bg=kitchen music=CAPER shake: He was through the door before he knew he had stood up. | 他还没意识到自己站了起来，人已经冲进了门。
bram shout memory: Off the heat! Who taught you? Where's your onions? | 端下来！谁教你的？洋葱在哪儿？
odile wry memory: It speaks. Second cupboard. The post carries a room, and nobody will ask you to go near a lifeboat. | 原来会说话。第二个柜子。这份差事包住，也没人会要你靠近救生艇。
- fade bg=kitchen music=GLIMMER show=bram: The peas pattered into the bowl. | 豌豆噼噼啪啪落进碗里。
bram: Had no use for myself, that week. But I couldn't have her eating that. | 那个星期，觉得自己一点用也没有。可我不能看着她吃那个。
*: Lucky she's such a terrible cook. | 幸亏她厨艺那么糟。
  bram wry: Thought so too. Nine years, I thought so. | 我也这么想。想了九年。
*: How do you burn through a pan of soup? | 煮汤怎么能把锅烧穿？
  bram wry: Can't. Not by accident. Took me nine years to see it. | 烧不穿。除非存心。我九年才想明白。
bram: Then I had flu. Came down for water. There she was at midnight, making herself an omelette. | 后来我得了流感，下楼找水喝。半夜里，她正给自己煎蛋卷。
bram closed: Perfect. Folded like a letter. Went back up. Never said. | 漂亮极了，叠得像封信。我回楼上了。从没提过。
- reward=9110: He reached up and turned the pan a little, so that the hole faced the room. | 他抬手把那口锅转了转，让那个洞正对着屋里。

@Ending 36 keeper=bram affection=150

- bg=attic music=GLIMMER: I woke before dawn, and noticed that Bram was standing outside my door. | 天没亮我就醒了，察觉到布拉姆正站在我门外。
bram: Big one. Need hands. | 有个大件。缺人手。
me: Off the point? | 在岬角外？
bram evade: Downstairs. | 在楼下。
- irondoor bg=undercroft show=bram sad: The oar took up the whole length of the shelf. He looked at it as you'd look at a dog that had once bitten you. | 那支桨占满了整层架子。他看着它，像看一条咬过自己的狗。
bram: If it's bad. Still want you to come to breakfast. | 要是结果不好。还是想让你来吃早饭。
*: I'll want seconds. | 我还要添一碗呢。
  bram smile: Right. | 好。
*: I already know who you are. | 你是什么人，我早就知道了。
  bram closed: That's one of us. | 那咱俩总算有一个知道。
- shake sound=Wave music=STORM: He spat on his bare palms, and took hold. | 他往光着的手心里啐了一口，握了上去。
bram pain memory: Dark. Sea coming. Big as a chapel. I'm frightened. I'm so frightened, {0}. Here it is. Hands opening. | 黑。浪来了，有教堂那么大。我怕。我怕极了，{0}。来了。手松开了。
me: Keep going. Don't let go now. | 接着看。这回别松手。
bram surprise memory: There's something in the wave. Going by. Little red cap. | 浪里有东西。正漂过去。一顶小红帽。
bram surprise memory: Can't reach with one. Needs both. | 一只手够不着。得两只。
- music=off show=bram closed: He stood very still. | 他一动不动地站着。
bram sad music=GLIMMER sound=Chime: Got him by the collar. | 揪住他领子了。
me: He always did say that he had a sore neck. | 他一直都说那天脖子很疼。
bram pain: Fourteen years. Been hiding behind the net store. From [i]that[/i]. | 十四年。我躲在渔网仓库后头。躲的就是[i]这个[/i]。
bram laugh: Ha. Ha! HA! | 哈。哈！哈哈！
-: I had never heard the whole of his laugh before. Dust came down from all nine pillars. | 我从没听他这样放声笑过。九根柱子上的灰全震了下来。
- fade bg=boathouse music=UNDERTOW show=bram: On the way to the boat he stopped by the green door, and lifted something that hung from the knocker. | 去船上的路上，他在那扇绿门旁停下，拎起门环上挂着的一样东西。
bram: Couldn't look at this before. Rope. Cut, not frayed. And here, underneath. Roller marks. | 以前不敢细看。绳子。是割断的，不是磨断的。还有这儿，底下。滚木印。
bram: Red clay in the grain. That's the mainland slip. None on the Holm. | 木纹里有红泥。是对岸船台上的。岛上没有。
me: It was hauled down a slipway? | 它是从船台上被拖下去的？
bram zoom 2: On the ebb. By one person, old, with a lot of rests. Never lost at all. [F2B84B]They were sent.[-] | 趁退潮。一个人，上了年纪，歇了好多回。根本不是丢的。[F2B84B]它们是被人送出来的。[-]
me: Can you tell anything from the knot? | 从绳结能看出什么吗？
-: He had it closed in his fist. I could just see the end of a loop. It might have been a bow. | 他把绳结攥在拳头里。我只看见一截绳圈，有点像蝴蝶结。
bram evade: Seen it once. Good knot. Holds. | 见过一回。好结。牢靠。
bram sad: Sometimes you let go because it needs both hands. Whoever it was knew that. | 有时候松手，是因为得腾出两只手。那个人懂。
- fade bg=shore pic=cha_3_Ending music=GLIMMER sound=Wave: He put an oar in each rowlock, one grey and one gold. The boat went out like a dog let off a lead. | 他在两个桨架上各放一支桨，一支灰，一支金。船像解了绳的狗一样蹿了出去。
me: Where are we going? | 我们去哪儿？
bram: Marram. Got fourteen letters to answer. Quicker to say it. | 沙芦镇。有十四封信要回。当面说快些。
me: And then? | 然后呢？
bram: Then back. Then breakfast. Then tomorrow, breakfast. Like that. With you. If you want. | 然后回来。然后早饭。然后明天，早饭。就这样。和你。要是你愿意。
-: He had gone as red as the sunrise. It was easily his second longest speech. | 他的脸红得和朝霞一样。这绝对算得上他第二长的一段话。
me: Move over. I'll take one of those. | 挪一挪。分我一支桨。
- reward=9110: We went round in circles for quite some time. Neither of us minded. | 我们在原地转了好一阵圈子。谁也不在意。

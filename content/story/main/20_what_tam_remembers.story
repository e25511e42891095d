@Episode 20 number=16

- bg=attic music=HEARTH: Tam thawed out in my bed for three days. Soup appeared outside the door every hour, with nobody attached to it. | 塔姆在我床上化了三天冻。门外每个钟头都会出现一碗汤，却从来不见送汤的人。
tam: That's nineteen bowls. I can hear him breathing on the stairs. Does he think I can't? | 这是第十九碗了。我都听得见他在楼梯上喘气。他以为我听不见吗？
tam: That's twice now, you know. I was eight the first time. The night the ferry went on the Teeth. | 这是第二回了，你知道吗？头一回我八岁，就是渡船撞上獠牙礁的那一夜。
me: Bram was there? | 布拉姆也在？
tam: Stroke oar in the lifeboat. I don't remember much. Black water, and then being in a boat with a sore neck. | 他是救生艇的领桨。我记不太清了，就记得黑乎乎的水，然后人就在船上，脖子很疼。
tam: They got everybody off. But the lifeboat lost an oar and slewed on the rocks, and was never any good after. | 人全救下来了。可救生艇丢了一支桨，打横撞上礁石，从此就废了。
tam gloom: He handed in his jersey next morning. I've written him a thank-you every year. I've never had the nerve to deliver it. | 第二天一早他就交还了队服。我每年都给他写一封感谢信，可从来没胆子投递。
- sound=Paper: He dug in the satchel. Fourteen envelopes, starting in crayon. | 他在邮包里翻了翻。十四个信封，最早的是用蜡笔写的。
tam: You could take them. Only they've no stamps, and I can't let them go unstamped. I took an oath. | 要不你替我送吧。可它们没贴邮票，没贴邮票我不能放行，我宣过誓的。
* price=10: Buy fourteen stamps. | 买十四张邮票。
  tam notes: First class! He'll have them by the bottom of the stairs. | 特快！下了楼梯就能送到。
*: Draw the stamps on myself. | 自己动手画邮票。
  tam: Is that the Commissioner in a crown? That's forgery. It's very like. Go on. | 这是戴王冠的专员？这可是伪造。还真像。拿去吧。
- fade bg=boathouse music=GLIMMER sound=Wave: Bram was in the boathouse, sanding a thing that was already smooth. | 布拉姆在船屋里，打磨一件早已光滑的东西。
me: Post. | 有信。
- show=bram surprise: He read the crayon one. It took him a long time, considering that it was five words and a picture of a whale. | 他读了蜡笔写的那封。上面只有五个字和一头鲸鱼，他却读了很久。
bram sad: Wrong man. | 谢错人了。
bram closed: Big sea came. I had the oar. Then I hadn't. Opened my hands, {0}. Just opened them. | 来了个大浪。桨在我手里。然后就不在了。我松了手，{0}。就那么松开了。
bram pain: Boat went round. Twelve crew. Thirty off the ferry. Could have been all of them. | 船打了横。十二个船员，三十个乘客。差一点就全没了。
me: Why did you open them? | 你为什么松手？
bram evade: Don't remember. It went with the oar. But there's only one reason a man lets go. | 不记得。那段跟着桨一起丢了。可人松手，只会有一个原因。
bram sad zoom: Now I only think I'm a coward. Pick it up, I'll know. | 现在，我只是觉得自己是个懦夫。拿起它，就坐实了。
-: It was the longest speech I ever heard him make. He looked as if he had carried it upstairs. | 这是我听他说过的最长的一段话。他累得像是刚把这段话扛上了楼。
* bram+15: You went out on the ice in an apron. | 你系着围裙就冲上了冰面。
  bram surprise: Didn't think. | 没顾上想。
  me: No. That's what you do when you don't think. I've seen it. I've still got the bruises. | 对。你顾不上想的时候，就是这么做的。我亲眼见过，身上的淤青还在呢。
  bram closed: Hm. | 嗯。
* bram+7: Anyone would have been frightened. | 换了谁都会害怕的。
  bram sad: Eleven others were. Kept hold. | 另外十一个也怕。都没松。
me: Who pulled Tam out, that night? | 那天夜里，是谁把塔姆捞上来的？
bram: Nobody knows. Dark. He was just there. In the bottom of the boat. | 没人知道。太黑。他就那么在船底了。
me: By whose seat? | 在谁的座位旁边？
bram evade: ...Soup's catching. | ……汤要煳了。
* bram+10: Leave the other thirteen on the bench. | 把另外十三封留在长凳上。
  -: When I looked back from the door, he was wiping his hands very thoroughly before the second one. | 我走到门口回头看，他正仔仔细细地擦手，准备拆第二封。
* posy+10: Ask Posy to sew them a cover. | 请波茜给这些信缝个套子。
  posy smile: Oilcloth, apron-pocket size, no questions. You're getting to be a mender, duck. | 油布的，正好放进围裙口袋，什么也不问。你越来越像个会缝补的人了，小鸭子。
- fade bg=attic: The twentieth bowl of soup came all the way into the room. | 第二十碗汤，一直送进了屋里。
bram 2: Good whale. | 鲸鱼画得好。
tam shock: That's not a whale. That's you! | 那不是鲸鱼。那画的是您！
